/*
 * Gives a camera its matrices, its pixel area and the conversions between world, viewport and
 * screen points, and lists it with the shared render loop while it is enabled. Drawing itself is
 * left to a CameraPass. Aspect, projection and view are worked out on each request unless an
 * override is set. They build on each other: the pixel area gives the aspect, the aspect gives the
 * projection, and the point conversions use the resulting matrices.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/Service.h"
#include "engine/graphics/CameraPass.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

RenderLoop& loop() { return Service<RenderLoop>(); }

Vector2 TargetSize(const Camera& camera) {
    return camera.targetTexture ? camera.targetTexture->size() : Screen::size();
}

/// The line through a viewport point in the camera's space, as its place at distance 0 and its change for each unit.
std::pair<Vector3, Vector3> SightLine(const Matrix4x4& projection, Vector2 point) {
    // Solved from the rows for x, y and w: inverting the depth row too would lose most of the precision.
    const Matrix4x4 rows = glm::transpose(projection);
    // A point seen at this place has clip.x = s * clip.w, where s is the viewport x moved from
    // 0..1 to -1..1, so 0.75 becomes 0.5. The x row minus s times the w row therefore gives zero
    // for it, and the same holds for y. That leaves two linear equations in x and y for any chosen
    // z.
    const Vector4 a = rows[0] - rows[3] * (point.x * 2 - 1), b = rows[1] - rows[3] * (point.y * 2 - 1);
    const auto solve = [&](float first, float second) {
        // Cramer's rule for the two equations. The divisor is zero when they don't fix a single x
        // and y.
        return Vector2(first * b.y - second * a.y, second * a.x - first * b.x) / (a.x * b.y - a.y * b.x);
    };
    // At distance d, z is -d, so the right-hand sides are -w + z * d: the constant part gives the
    // start and the factor of d the step. A plain perspective starts every line at the origin; an
    // orthographic one has parallel lines with step (0, 0, -1).
    return {{solve(-a.w, -b.w), 0}, {solve(a.z, b.z), -1}};
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("clearFlags", &Camera::clearFlags);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
    fields.Add("rect", &Camera::rect);
    fields.Add("depth", &Camera::depth);
    fields.Add("targetTexture", &Camera::targetTexture);
    fields.Add("depthTextureMode", &Camera::depthTextureMode);
    fields.Add("allowHDR", &Camera::allowHDR);
}

void Skybox::Describe(Fields<Skybox>& fields) { fields.Add("material", &Skybox::material); }

// main() returns the first match in this list, so the place in it matters when several cameras
// carry the tag.
void Camera::OnEnable() { loop().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(loop().cameras, this); }

Ref<Camera> Camera::main() {
    for (Camera* camera : loop().cameras) {
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

Ref<Camera> Camera::current() { return loop().current; }

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> sorted;
    loop().SortedCameras(sorted);
    return sorted;
}

Event<Ref<Camera>>& Camera::onPreCull() { return loop().onPreCull; }
Event<Ref<Camera>>& Camera::onPreRender() { return loop().onPreRender; }
Event<Ref<Camera>>& Camera::onPostRender() { return loop().onPostRender; }
Event<DrawList&>& Camera::onCollectDraws() { return loop().onCollectDraws; }

void Camera::CopyFrom(const Camera& other) {
    // Assigns the base part only, so command buffers, the replacement shader and the rendering
    // flag stay this camera's own. The target texture is among the settings, so both cameras then
    // draw into the same one.
    CameraSettings::operator=(other);
    // The overrides are copied even when empty, which drops any that this camera had.
    _aspect = other._aspect;
    _projection = other._projection;
    _view = other._view;
    gameObject()->SetLayer(other.gameObject()->layer());
    transform()->SetPosition(other.transform()->position());
    transform()->SetRotation(other.transform()->rotation());
}

Rect Camera::pixelRect() const {
    // Corners are cut to the target and rounded to whole pixels. On a target of 1920 by 1080, a
    // rect from (0.5, 0) to (1.5, 1) covers 960 to 1920 across and 0 to 1080 up.
    const auto toPixels = [size = TargetSize(*this)](Vector2 share) {
        // Written so that NaN comes out as 0.
        return glm::round(Vector2(share.x > 0 ? std::min(share.x, 1.f) : 0, share.y > 0 ? std::min(share.y, 1.f) : 0) *
                          size);
    };
    // Rounding corners instead of the size lets two cameras that share an edge meet without a gap.
    // The maximum turns a negative size into an empty area.
    return Rect::FromMinMax(toPixels(rect.min()), glm::max(toPixels(rect.min()), toPixels(rect.max())));
}

void Camera::SetPixelRect(Rect pixels) {
    rect = Rect::FromMinMax(pixels.min() / TargetSize(*this), pixels.max() / TargetSize(*this));
}

float Camera::aspect() const {
    // At least one pixel each way, so an empty area can't cause a division by zero.
    const Vector2 size = glm::max(pixelRect().size(), 1.f);
    return _aspect.value_or(size.x / size.y);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_projection) return *_projection;
    if (!orthographic) return Projection::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    // The size is half the height: 5 with an aspect of 2 shows 20 units across and 10 up.
    const float halfWidth = orthographicSize * aspect();
    return Projection::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (_view) return *_view;
    const Quaternion undo = Math::Inverse(transform()->rotation());
    // Moves and turns the world so that the camera sits at the origin, then flips z, because the
    // transform faces +z and the view looks down -z. A point 5 units ahead ends at z = -5.
    return Math::TRS({}, {}, {1, 1, -1}) * Math::TRS(undo * -transform()->position(), undo, Vector3(1));
}

Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    return Projection::Oblique(projectionMatrix(), clipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector4 seen = worldToCameraMatrix() * Vector4(point, 1), clip = projectionMatrix() * seen;
    // A point with w = 0 has no place on the screen and gets (0, 0). The z is negative for points
    // behind the camera.
    return {clip.w != 0 ? Vector2(clip) / clip.w * 0.5f + 0.5f : Vector2(), -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const auto [start, step] = SightLine(projectionMatrix(), point);
    // The z is a distance along the view direction, not a depth buffer value, so it scales the
    // step directly.
    return Math::MultiplyPoint(cameraToWorldMatrix(), start + step * point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return {(Vector2(point) - pixels.min()) / glm::max(pixels.size(), 1.f), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.min() + Vector2(point) * pixels.size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const auto [start, step] = SightLine(projectionMatrix(), point);
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    // The step is transformed as a direction, so the camera's position doesn't enter into it.
    return {Math::MultiplyPoint(toWorld, start + step * nearClipPlane),
            Math::Normalized(Math::MultiplyVector(toWorld, step))};
}

void Camera::Render() { RenderWithShader(_replacementShader, _replacementTag); }

void Camera::RenderWithShader(const Ref<Shader>& shader, std::string_view replacementTag) {
    // The temporary pass lives until the end of this statement; its destructor restores the state
    // even when Run throws.
    CameraPass(*this, shader, replacementTag).Run();
}

void Camera::SetReplacementShader(Ref<Shader> shader, std::string replacementTag) {
    _replacementShader = std::move(shader);
    _replacementTag = std::move(replacementTag);
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    // Refused here because the pass executes the stored buffers without testing for null.
    if (!buffer) throw Error("A command buffer is needed, but there is none");
    _commandBuffers.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    // Removes every equal pair, so a buffer added twice for one event goes with a single call.
    std::erase(_commandBuffers, std::pair(event, buffer));
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandBuffer>> buffers;
    for (const auto& [when, buffer] : _commandBuffers) {
        if (when == event) buffers.push_back(buffer);
    }
    return buffers;
}

}  // namespace Morvex
