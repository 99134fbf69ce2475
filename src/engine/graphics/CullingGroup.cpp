/*
 * Measures the spheres against the camera's frustum and the reference point once per culling
 * phase, then raises onStateChanged for those whose state differs from the one last reported. A
 * state is one byte: the distance band in the low seven bits and visibility in the top bit. The
 * two state vectors keep equal lengths, and that length is the sphere count.
 */
#include "engine/graphics/CullingGroup.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Transform.h"

namespace Morvex {
namespace {

constexpr uint8_t kVisible = 0x80;
constexpr uint8_t kBand = 0x7f;

}  // namespace

CullingGroup::CullingGroup() : _eachFrame(Frame::On(FramePhase::Culling).Subscribe([this] { Cull(); })) {}
CullingGroup::~CullingGroup() { *_alive = false; }

void CullingGroup::SetBoundingSpheres(std::span<BoundingSphere> spheres) {
    _spheres = spheres;
    SetBoundingSphereCount(static_cast<int>(spheres.size()));
}

void CullingGroup::SetBoundingSphereCount(int count) {
    if (count < 0 || count > std::ssize(_spheres))
        throw Error("There is room for {} spheres, not {}", _spheres.size(), count);
    // Shrinking forgets the states that are cut off; growing again starts them at 0, invisible in
    // band 0.
    _reported.resize(count);
    _measured.resize(count);
}

void CullingGroup::EraseSwapBack(int index) {
    CheckIndex(index);
    _spheres[index] = _spheres[_reported.size() - 1];
    for (std::vector<uint8_t>* states : {&_reported, &_measured}) {
        (*states)[index] = states->back();
        states->pop_back();
    }
    // A callback may erase a sphere that the pass has already gone by. With the cursor at 3,
    // erasing 2 puts the last sphere there, and going back to 2 lets this pass still compare it.
    _cursor = std::min<size_t>(_cursor, index);
}

void CullingGroup::SetBoundingDistances(std::span<const float> distances) {
    // With 127 distances the highest band is 127, the largest that fits beside the visible bit.
    if (distances.size() > kBand) throw Error("A culling group has {} distances at most", kBand);
    _distances.assign(distances.begin(), distances.end());
}

void CullingGroup::SetDistanceReferencePoint(const Ref<Transform>& reference) { _reference = reference; }
void CullingGroup::SetTargetCamera(const Ref<Camera>& camera) { _camera = camera; }

bool CullingGroup::IsVisible(int index) const {
    CheckIndex(index);
    return _reported[index] & kVisible;
}

int CullingGroup::GetDistance(int index) const {
    CheckIndex(index);
    return _reported[index] & kBand;
}

void CullingGroup::CheckIndex(int index) const {
    if (index < 0 || index >= std::ssize(_reported)) throw Error("The culling group has no sphere {}", index);
}

void CullingGroup::Measure() {
    const Frustum frustum = _camera->frustum();
    const Vector3 origin = _reference ? _reference->position() : Vector3();
    const std::span<const float> distances = _reference ? _distances : std::span<const float>();
    uint8_t* state = _measured.data();
    for (const auto& [position, radius] : _spheres.first(_measured.size())) {
        const float distance = glm::distance(position, origin) - radius;
        uint8_t band = 0;
        // Counts the limits that are exceeded: for limits 10 and 20, a surface 15 away is in band
        // 1.
        for (const float limit : distances) band += distance > limit;
        bool visible = true;
        // Only a sphere wholly behind some plane is invisible, so one that straddles an edge still
        // counts as seen.
        for (const Plane& plane : frustum.planes) visible &= plane.GetDistanceToPoint(position) >= -radius;
        *state++ = band | (visible ? kVisible : 0);
    }
}

void CullingGroup::Cull() {
    if (!enabled || !_camera) return;
    Measure();
    // This copy of the flag outlives the group, so the loop can tell that a callback destroyed it
    // before it touches a member again.
    const auto alive = _alive;
    for (_cursor = 0; *alive && _cursor < _reported.size();) {
        const size_t index =
            std::mismatch(_reported.begin() + _cursor, _reported.end(), _measured.begin() + _cursor).first -
            _reported.begin();
        if (index == _reported.size()) return;
        _cursor = index + 1;
        // The new state and the cursor are stored before the callback runs, so IsVisible answers
        // with the new state there and EraseSwapBack can correct the cursor.
        const uint8_t now = _measured[index], before = std::exchange(_reported[index], now);
        Guarded([&] {
            onStateChanged({static_cast<int>(index), (now & kVisible) != 0, (before & kVisible) != 0, now & kBand,
                            before & kBand});
        });
    }
}

}  // namespace Morvex
