/*
 * Lends out copies of the UI's image-effect materials, keeps shared render resources across scene
 * loads, and lets a button cap the shaders' level of detail. A material goes from its template to
 * the caller through GetImageEffectMatByType and comes back through RecoverEffectMat. Both calls
 * must name the same type, or the copy lands in another type's pool.
 */
#include "render/shading/ShaderCommonRes.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Tavlo {

using namespace Morvex;

void ShaderCommonRes::Describe(Fields<ShaderCommonRes>& fields) {
    fields.Add("_uiCircleMaskMat", &ShaderCommonRes::_uiCircleMaskMat);
    fields.Add("_uiGrayMat", &ShaderCommonRes::_uiGrayMat);
    fields.Add("_meshEffectDefaultMat", &ShaderCommonRes::_meshEffectDefaultMat);
    fields.Add("_uiImgTemplateMats", &ShaderCommonRes::_uiImgTemplateMats);
    fields.Add("_shaderVariantCollection", &ShaderCommonRes::_shaderVariantCollection);
    fields.Add("_modelRenderCubeMap", &ShaderCommonRes::_modelRenderCubeMap);
    fields.Add("_rainDistorTex", &ShaderCommonRes::_rainDistorTex);
}

void ShaderCommonRes::OnCreate() {
    s_Instance = this;
    gameObject()->GetOrAddComponent<DontDestorySelf>();
}

// Reaches only the copies that lie in the pool at this moment, not those still lent out.
void ShaderCommonRes::OnDestroy() {
    for (const auto& [type, pool] : _uiImgMatPool) {
        for (const Ref<Material>& material : pool) DestroyImmediate(material);
    }
}

Ref<Material> ShaderCommonRes::GetImageEffectMatByType(int matType) {
    std::vector<Ref<Material>>& pool = _uiImgMatPool[matType];
    std::erase(pool, nullptr);
    // Only the surplus is lent again, oldest first: with three copies in the pool the first goes
    // out and two stay, while with two a new one is cloned.
    if (pool.size() > MIN_POOL_MAT_COUNT) {
        const Ref<Material> oldest = pool.front();
        pool.erase(pool.begin());
        return oldest;
    }
    if (_uiImgTemplateMats.empty()) return nullptr;
    if (matType < 0 || matType >= std::ssize(_uiImgTemplateMats))
        throw Error("There is no image effect of type {}", matType);
    return _uiImgTemplateMats[matType] ? _uiImgTemplateMats[matType]->Clone() : nullptr;
}

// Nothing is checked here; a null that is given back is dropped by the next request for its type.
void ShaderCommonRes::RecoverEffectMat(const Ref<Material>& material, int matType) {
    _uiImgMatPool[matType].push_back(material);
}

void DontDestorySelf::OnCreate() { DontDestroyOnLoad(gameObject()); }

void ShaderLevelChangerTest::Describe(Fields<ShaderLevelChangerTest>& fields) {
    fields.Add("maxLevel", &ShaderLevelChangerTest::maxLevel);
}

void ShaderLevelChangerTest::OnEnable() {
    GUIBehaviour::OnEnable();
    Shader::SetGlobalMaximumLOD(maxLevel);
}

// OnGUI changes only the field, so a press of the button takes effect here.
void ShaderLevelChangerTest::OnUpdate() { Shader::SetGlobalMaximumLOD(maxLevel); }

void ShaderLevelChangerTest::OnGUI() {
    constexpr int kStep = 100;
    const Rect button{Screen::width() - 200.f, Screen::height() - 200.f, 100, 100};
    // Presses lead from 700 to 600 and on down to 100, which is not above the step and so wraps to
    // 700.
    if (GUI::Button(button, fmt::format("LOD{}", maxLevel), {.fontSize = 25}))
        maxLevel = maxLevel > kStep ? maxLevel - kStep : kHighestLevel;
}

}  // namespace Tavlo
