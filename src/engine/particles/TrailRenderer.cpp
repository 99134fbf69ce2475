/*
 * Records where its object has been and draws the path as a ribbon turned toward the camera. While
 * it is enabled, Record runs in each simulation phase, drops aged points at the front and adds the
 * present position at the back. AddQuads joins neighbouring points with quads. Width, colour and u
 * come from a point's age, so the ribbon changes with time even when the object rests.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("time", &TrailRenderer::time);
    fields.Add("minVertexDistance", &TrailRenderer::minVertexDistance);
    fields.Add("emitting", &TrailRenderer::emitting);
    fields.Add("widthCurve", &TrailRenderer::widthCurve);
    fields.Add("colorGradient", &TrailRenderer::colorGradient);
    fields.Add("widthMultiplier", &TrailRenderer::widthMultiplier);
}

void TrailRenderer::OnEnable() {
    QuadRenderer::OnEnable();
    // The callback holds this, so OnDisable must end the subscription.
    _eachFrame = Frame::On(FramePhase::Simulation).Subscribe([this] { Record(); });
}

void TrailRenderer::OnDisable() {
    QuadRenderer::OnDisable();
    _eachFrame.Reset();
}

// With a time of zero or less a point counts as fully aged, so the next Record drops it and
// nothing is divided by zero.
float TrailRenderer::AgeOf(const Point& point) const { return time > 0 ? (Time::time() - point.birth) / time : 1; }

void TrailRenderer::Record() {
    while (!_points.empty() && AgeOf(_points.front()) >= 1) _points.pop_front();
    if (!emitting) return;
    // The newest point moves with the object until it is far enough from the one before it.
    const size_t count = _points.size();
    // With a minimum of 0.1, a last point 0.05 from its neighbour gives way to the present
    // position, while one at 0.12 stays and a new one follows. It takes two points to have a fixed
    // one to measure from.
    if (count >= 2 && glm::distance(_points[count - 2].position, _points[count - 1].position) <= minVertexDistance)
        _points.pop_back();
    _points.push_back({transform()->position(), Time::time()});
}

Bounds TrailRenderer::bounds() const {
    Bounds all{transform()->position()};
    for (const Point& point : _points) all.Encapsulate(Bounds{point.position, Vector3(HalfWidthAt(point))});
    return all;
}

void TrailRenderer::AddQuads(const Camera& camera) {
    const Matrix4x4 cameraToWorld = camera.cameraToWorldMatrix();
    const auto edgeAt = [&](size_t i) {
        const Point& point = _points[i];
        // Taken across both neighbours, so that the two quads meeting at a point share one edge.
        // An end point stands in for its missing neighbour.
        const Vector3 along =
            _points[std::min(i + 1, _points.size() - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        // An orthographic camera looks the same way everywhere, so its z axis serves all points;
        // otherwise the direction runs from the point to the camera.
        const Vector3 toCamera =
            camera.orthographic ? Vector3(cameraToWorld[2]) : Vector3(cameraToWorld[3]) - point.position;
        const Vector3 side = Math::Normalized(glm::cross(along, toCamera)) * HalfWidthAt(point);
        const float age = AgeOf(point);
        const Color color = colorGradient.Evaluate(age);
        return std::pair(Corner{point.position - side, {age, 0}, color},
                         Corner{point.position + side, {age, 1}, color});
    };
    for (size_t i = 1; i < _points.size(); ++i) {
        const auto [olderLow, olderHigh] = edgeAt(i - 1);
        const auto [low, high] = edgeAt(i);
        AddQuad({olderLow, olderHigh, high, low});
    }
}

}  // namespace Morvex
