#pragma once

#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Frustum.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

class DrawList;

enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };
/// With the Depth flag, shaders get the depth of the opaque objects as "_CameraDepthTexture".
enum class DepthTextureMode { None = 0, Depth = 1 };

/// For behaviours beside a camera: before it collects what it sees, before it draws, and after.
class ICameraHooks {
public:
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

protected:
    ~ICameraHooks() = default;
};

/// For behaviours beside a camera, which run in their order: fill `destination` from the finished `source`.
class IImageEffect {
public:
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;

protected:
    ~IImageEffect() = default;
};

/// The plain settings of a camera. Values that make no sense draw nothing.
struct CameraSettings {
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    int cullingMask = -1;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height
    float fieldOfView = 60;      // vertical
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // as fractions of the target
    float depth = 0;        // lower ones are drawn first
    Ref<RenderTexture> targetTexture;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    /// Image effects then work on half floats.
    bool allowHDR = false;
    /// For shadow maps: passes over what casts no shadow.
    bool shadowCastersOnly = false;
};

/// Draws what it sees once a frame while it is enabled, and whenever Render is called.
class Camera final : public Behaviour, public CameraSettings {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> main();
    /// The one that is rendering now.
    static Ref<Camera> current();
    /// The enabled ones, in drawing order.
    static std::vector<Ref<Camera>> allCameras();
    /// Raised for every camera.
    static Event<Ref<Camera>>& onPreCull();
    static Event<Ref<Camera>>& onPreRender();
    static Event<Ref<Camera>>& onPostRender();
    /// For what is drawn among the renderers without being one, such as a canvas. Listeners test the culling mask.
    static Event<DrawList&>& onCollectDraws();

    /// Settings, matrices, layer, position and rotation.
    void CopyFrom(const Camera& other);

    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    /// These three follow the settings, the target and the transform until they are set, and again after a reset.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }
    /// Looks down -z, and ignores the transform's scale.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { _view = matrix; }
    void ResetWorldToCameraMatrix() { _view.reset(); }

    Matrix4x4 cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }
    Matrix4x4 worldToClipMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;
    Frustum frustum() const { return Frustum::Of(worldToClipMatrix()); }

    /// The z of a screen or viewport point is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// From the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }

    /// Draws now, enabled or not. Throws when this camera is already rendering.
    void Render();
    /// Draws everything with `shader` and the materials' own values. With a tag, only the materials that have the same
    /// value for it as the shader.
    void RenderWithShader(const Ref<Shader>& shader, std::string_view replacementTag = "");
    void SetReplacementShader(Ref<Shader> shader, std::string replacementTag = "");
    void ResetReplacementShader() { SetReplacementShader(nullptr); }

    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveAllCommandBuffers() { _commandBuffers.clear(); }
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;

private:
    friend class CameraPass;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> _aspect;
    std::optional<Matrix4x4> _projection;
    std::optional<Matrix4x4> _view;
    Ref<Shader> _replacementShader;
    std::string _replacementTag;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> _commandBuffers;
    bool _rendering = false;
};

/// Beside a camera, takes the place of the scene's sky box.
class Skybox final : public Behaviour {
public:
    static void Describe(Fields<Skybox>& fields);

    Ref<Material> material;
};

}  // namespace Morvex
