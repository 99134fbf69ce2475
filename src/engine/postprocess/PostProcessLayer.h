#pragma once

#include <string_view>

#include "engine/graphics/Camera.h"

namespace Morvex {

/// The shaders that post-processing draws with.
class PostProcessResources final : public Asset {
public:
    static constexpr std::string_view kBuiltInName = "PostProcessResources";

    /// The engine's own, shared; none for any other name.
    static Ref<PostProcessResources> Load(std::string_view name = kBuiltInName);

    Ref<Material> colorGrading;
};

/// Beside a camera, grades its picture as the volumes on some scene layers say.
class PostProcessLayer final : public Behaviour, public IImageEffect {
public:
    static void Describe(Fields<PostProcessLayer>& fields);

    /// Without this call it draws with the engine's own resources.
    void Init(Ref<PostProcessResources> resources) { _resources = std::move(resources); }
    /// What the picture's colours are multiplied by now.
    float gain() const;

    /// Where local volumes are measured from.
    Ref<Transform> volumeTrigger;
    int volumeLayer = 0;  // a mask

private:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    Ref<PostProcessResources> _resources;
};

}  // namespace Morvex
