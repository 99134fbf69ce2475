#pragma once

#include <unordered_map>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

namespace Tavlo {

/// The matrix that mirrors space in `plane`.
Morvex::Matrix4x4 ReflectionMatrix(const Morvex::Plane& plane);

/// A true mirror that faces along its object's up axis. Of the cameras that see it, the one drawn last gets a
/// reflection, which goes to the "_ReflectionTex" of its materials. It owns its texture and cameras while enabled.
class MirrorReflection final : public Morvex::Behaviour, public Morvex::IWillRenderObject {
public:
    static void Describe(Morvex::Fields<MirrorReflection>& fields);

    /// Whether the next two take the place of the viewing camera's.
    bool m_OverrideCamSetting = false;
    Morvex::CameraClearFlags m_ClearFlags = Morvex::CameraClearFlags::SolidColor;
    Morvex::Color m_Background = Morvex::Colors::kGray;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    int m_ReflectLayers = -1;

private:
    void OnWillRenderObject() override;
    void OnDisable() override;

    bool Elect(const Morvex::Ref<Morvex::Camera>& viewer);
    void FitTexture();
    Morvex::Camera& ReflectionCameraFor(const Morvex::Ref<Morvex::Camera>& viewer);
    void CopySettings(const Morvex::Camera& source, Morvex::Camera& destination) const;
    void Aim(const Morvex::Camera& viewer, Morvex::Camera& camera) const;

    std::unordered_map<Morvex::Ref<Morvex::Camera>, Morvex::Ref<Morvex::Camera>> m_ReflectionCameras;
    Morvex::Ref<Morvex::RenderTexture> m_ReflectionTexture;
    Morvex::Ref<Morvex::Camera> m_HasRenderedGameCamera;
};

}  // namespace Tavlo
