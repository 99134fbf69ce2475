#pragma once

#include "engine/graphics/Camera.h"

namespace Morvex {
class RawImage;
}

namespace Tavlo {

/// Beside a camera, blurs its whole picture.
class SimpleBlur final : public Morvex::Behaviour, public Morvex::IImageEffect {
public:
    static void Describe(Morvex::Fields<SimpleBlur>& fields);

    /// How often it is blurred in each direction.
    int count() const { return _count; }
    void SetCount(int count) { _count = count; }
    /// What the screen's size is divided by; below 1 counts as 1.
    int downSample() const { return _downSample; }
    void SetDownSample(int downSample) { _downSample = downSample; }

private:
    void OnRenderImage(const Morvex::Ref<Morvex::RenderTexture>& source,
                       const Morvex::Ref<Morvex::RenderTexture>& destination) override;
    void OnDestroy() override { Morvex::DestroyImmediate(_material); }

    int _count = 1;
    int _downSample = 4;
    Morvex::Ref<Morvex::Material> _material;
};

/// Beside a camera, keeps a small blurred copy of its picture, as a frosted backdrop for the UI. It owns the two
/// textures while it is enabled.
class GetBlurTexture final : public Morvex::Behaviour, public Morvex::ICameraHooks {
public:
    static void Describe(Morvex::Fields<GetBlurTexture>& fields);

    Morvex::Ref<Morvex::RawImage> img;
    Morvex::Ref<Morvex::Shader> blurShader;
    Morvex::Ref<Morvex::RenderTexture> rt;  // the result
    Morvex::Ref<Morvex::RenderTexture> rt2;
    int count = 1;

private:
    static constexpr int downSample = 4;
    static constexpr std::string_view commandBufferName = "blurBuff";
    static constexpr Morvex::CameraEvent _cameraEvent = Morvex::CameraEvent::AfterForwardAlpha;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Morvex::DestroyImmediate(_material); }
    void OnPreRender() override;
    void OnPostRender() override { DestroyCommandBuffer(); }

    void Initialize();
    void CreateCommandBuffer();
    /// Also those that other instances left on the camera.
    void DestroyCommandBuffer();

    Morvex::Ref<Morvex::Material> _material;
};

}  // namespace Tavlo
