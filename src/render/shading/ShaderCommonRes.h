#pragma once

#include <map>

#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/overlay/GUI.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

/// Holds the render resources of the whole application, and a pool of copies of the UI's image-effect materials. It
/// survives scene loads.
class ShaderCommonRes final : public Morvex::Behaviour, public Morvex::SingleInstance<ShaderCommonRes> {
public:
    /// The copies of each type that the pool keeps back.
    static constexpr size_t MIN_POOL_MAT_COUNT = 2;

    static void Describe(Morvex::Fields<ShaderCommonRes>& fields);

    /// The caller's until it is given back; none without a template. Throws for a type past the list of templates.
    Morvex::Ref<Morvex::Material> GetImageEffectMatByType(int matType);
    void RecoverEffectMat(const Morvex::Ref<Morvex::Material>& material, int matType);

    Morvex::Ref<Morvex::Material> _uiCircleMaskMat, _uiGrayMat, _meshEffectDefaultMat;
    std::vector<Morvex::Ref<Morvex::Material>> _uiImgTemplateMats;
    Morvex::Ref<Morvex::ShaderVariantCollection> _shaderVariantCollection;
    Morvex::Ref<Morvex::Cubemap> _modelRenderCubeMap;
    Morvex::Ref<Morvex::Texture2D> _rainDistorTex;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::map<int, std::vector<Morvex::Ref<Morvex::Material>>> _uiImgMatPool;
};

/// Makes its object survive scene loads.
class DontDestorySelf final : public Morvex::Behaviour {
    void OnCreate() override;
};

/// Steps the shaders' level of detail down, and round again, from a button on the screen.
class ShaderLevelChangerTest final : public Morvex::GUIBehaviour {
public:
    static constexpr int kHighestLevel = 700;

    static void Describe(Morvex::Fields<ShaderLevelChangerTest>& fields);

    int maxLevel = kHighestLevel;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnGUI() override;
};

}  // namespace Tavlo
