#include "render/lighting/DynamicShadowPartner.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "render/shading/ShaderHelper.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kShader = "Tavlo/Actor/ActorDynamicShadow";

/// The renderer puts a copy in the place of `made` as soon as anybody asks it for materials of its own.
Ref<Material> ShadowOf(const Renderer& renderer, const Ref<Material>& made) {
    Ref<Material> copy;
    for (const Ref<Material>& material : renderer.sharedMaterials()) {
        if (material == made) return made;
        if (UsesShader(material, kShader)) copy = material;
    }
    return copy ? copy : made;
}

}  // namespace

void DynamicShadowPartner::Describe(Fields<DynamicShadowPartner>& fields) {
    fields.Add("baseTransform", &DynamicShadowPartner::baseTransform);
    fields.Add("lightDirection", &DynamicShadowPartner::lightDirection);
    fields.Add("shadowColor", &DynamicShadowPartner::shadowColor);
}

void DynamicShadowPartner::OnStart() {
    _renderer = GetComponent<Renderer>();
    if (!_renderer) return;
    _material = Material::New(kShader);
    _material->SetColor("_ShadowColor", shadowColor);
    _material->SetVector("_LightDir", {lightDirection, 0});
    AppendMaterial(*_renderer, _material);
}

void DynamicShadowPartner::OnUpdate() {
    if (!_renderer || !_material) return;
    if (baseTransform) {
        ShadowOf(*_renderer, _material)->SetFloat("_BaseY", baseTransform->position().y);
    } else if (!std::exchange(_reportedNoBase, true)) {
        Log::Error("DynamicShadowPartner needs a baseTransform on \"{}\"", name());
    }
}

void DynamicShadowPartner::OnDestroy() {
    // It need not be the last one any more: an outline may have been added since.
    if (_renderer && _material) RemoveMaterial(*_renderer, ShadowOf(*_renderer, _material));
    DestroyImmediate(_material);
}

}  // namespace Tavlo
