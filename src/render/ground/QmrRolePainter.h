#pragma once

#include "engine/animation/SkinnedMeshRenderer.h"
#include "render/ground/Brush.h"

namespace Tavlo {

struct BrushSMRData {
    Morvex::Ref<Morvex::SkinnedMeshRenderer> skinnedMeshRenderer;
    Morvex::Ref<Morvex::RenderTexture> rt;
};

/// Keeps the paint on a character: a texture of its own for each skinned mesh that it has at its start, which the
/// mesh's material gets as "_RoleDecalTexture".
class QmrRolePainter final : public Morvex::Behaviour {
public:
    static constexpr int size = 256;

    /// Stamps now, and up to five times more while the stroke slides down.
    void Paint(const BrushStroke& stroke);
    const std::vector<BrushSMRData>& skinnedMeshRenderers() const { return _skinnedMeshRenderers; }

private:
    struct FlowData : BrushStroke {
        int count = 0;  // stamps left
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PaintToMesh(const BrushStroke& stroke) const;

    std::vector<BrushSMRData> _skinnedMeshRenderers;
    FlowData flowData;
    float _time = 0;
};

/// Paints the ground or the character under the pointer for as long as that is held down.
class RayCastPaint final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<RayCastPaint>& fields);

    void Paint(const Morvex::Ray& ray) const;

    float size = 1;
    Morvex::Ref<Morvex::Camera> mainCamera;
    Morvex::Color color = Morvex::Colors::kRed;
    Morvex::Ref<Morvex::Texture> brush;
    SingleMorvexLayer playerLayer{10};
    int groundLayrs = Morvex::Layers::kEverything;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Only holds settings.
class Painter final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<Painter>& fields);

    Morvex::Ref<Morvex::Material> mat;
    Morvex::Ref<Morvex::RenderTexture> rt;
    Morvex::Ref<Morvex::Camera> cam;
};

}  // namespace Tavlo
