#pragma once

#include <array>

#include "engine/canvas/RawImage.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/ground/Brush.h"

namespace Tavlo {

/// Keeps the paint on the ground in one texture that is laid out like the light map, and lets fresh paint flow for a
/// moment. Ground shaders read it through "decals.glsl". It owns its three textures.
class QmrScenePainter final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<QmrScenePainter>& fields);
    /// Makes one when the scene has none.
    static Morvex::Ref<QmrScenePainter> Instance();

    /// The decal texture.
    const Morvex::Ref<Morvex::RenderTexture>& GetGroupTexture();
    /// Stamps the mesh of `render` at its second texture coordinates.
    void Paint(const BrushStroke& stroke, const Morvex::MeshRenderer& render);

    /// For renders that no other camera should take part in.
    SingleMorvexLayer paintLayer{30};
    float _Metallic = 0.5f;
    float Smoonthness = 0.5f;
    float Glossness = 20;
    float Shininess = 1;
    /// The height of the ground, in the decal texture's layout. Paint flows down it.
    Morvex::Ref<Morvex::Texture> depth;
    /// Without a material one is made from the shader, and without that from "Qmr/Painter/Scene Brush".
    Morvex::Ref<Morvex::Shader> brushShader;
    Morvex::Ref<Morvex::Material> mat;
    /// These show the flowing paint and the decal texture, for debugging.
    Morvex::Ref<Morvex::RawImage> image;
    Morvex::Ref<Morvex::RawImage> image2;

    /// For authoring: with both set, loading works out worldToDepthMap from the box around the ground.
    Morvex::Ref<Morvex::Transform> rootGround;
    bool CreateTexture = false;
    Morvex::Matrix4x4 worldToDepthMap;
    bool developModel = false;  // scenes store it; it has no effect

private:
    void OnFieldsSet() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdatePaintParams() const;
    void Flow();

    Morvex::Ref<Morvex::RenderTexture> globalSceneTexture;
    std::array<Morvex::Ref<Morvex::RenderTexture>, 2> globalDepthTexture;  // the wet paint; the first is the newer
    Morvex::Ref<Morvex::Material> _ownMaterial;
    bool lastFlowState = false;
    float lastHit = 0;  // unscaled time
    float updateTime = 0;
};

}  // namespace Tavlo
