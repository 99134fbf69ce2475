/*
 * Switches materials between opaque and blended drawing, and puts outlines on renderers or takes
 * them off. Blending is a set of properties written to the material itself, so everything that
 * uses that material changes with it. An outline is one more entry in the renderer's material
 * list, with its colour and strength kept in that renderer's property block.
 */
#include "render/shading/ShaderHelper.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/scene/LevelTime.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kOutlineShader = "Tavlo/Effect/Model_Outline";

bool IsOutline(const Ref<Material>& material) { return UsesShader(material, kOutlineShader); }

}  // namespace

// Compares the whole name, case included. The null checks come first so that the name is read only
// from a shader that exists.
bool UsesShader(const Ref<Material>& material, std::string_view shaderName) {
    return material && material->shader() && material->shader()->name() == shaderName;
}

// The list is copied, edited and set again as a whole. Appending a material that is already there
// gives a second entry, while RemoveMaterial takes out every entry equal to its argument.
void AppendMaterial(Renderer& renderer, const Ref<Material>& material) {
    std::vector<Ref<Material>> materials = renderer.sharedMaterials();
    materials.push_back(material);
    renderer.SetSharedMaterials(std::move(materials));
}

void RemoveMaterial(Renderer& renderer, const Ref<Material>& material) {
    std::vector<Ref<Material>> materials = renderer.sharedMaterials();
    std::erase(materials, material);
    renderer.SetSharedMaterials(std::move(materials));
}

bool ShaderHelper::CheckShaderSupportBlendMode(const Ref<Shader>& shader) {
    return shader && std::ranges::count(Service<ShaderHelper>().SupportChangeBlendModeShaders, shader->name()) > 0;
}

void ShaderHelper::ChangeBlendMode(const Ref<Material>& material, BlendMode blendMode, float dissolveDuringTime) {
    const Ref<Shader> shader = material ? material->shader() : nullptr;
    if (!CheckShaderSupportBlendMode(shader)) {
        Log::Error("当前Shader不支持动态切换Blend, shader = {}", shader ? shader->name() : "null");
        return;
    }
    const bool blended = blendMode == BlendMode::Transparent;
    // Any value outside the two modes leaves the material untouched.
    if (!blended && blendMode != BlendMode::Opaque) return;

    material->SetOverrideTag("RenderType", blended ? "Transparent" : "");
    // Blended, an alpha of 0.25 shows a quarter of the material over three quarters of what lies
    // behind it. Opaque, One and Zero replace what was there.
    material->SetInt("_SrcBlend", static_cast<int>(blended ? BlendFactor::SrcAlpha : BlendFactor::One));
    material->SetInt("_DstBlend", static_cast<int>(blended ? BlendFactor::OneMinusSrcAlpha : BlendFactor::Zero));
    // A blended surface must not write depth, or it would hide things drawn after it that should
    // show through.
    material->SetInt("_ZWrite", !blended);
    material->SetInt("_Mode", blended);
    material->SetKeyword("_ALPHABLEND_ON", blended);
    material->SetRenderQueue(blended ? RenderQueue::kTransparent : -1);
    material->SetFloat("_DissolveEnabled", blended);
    if (!blended) return;
    // The start is taken at the moment of the switch, so calling again with Transparent restarts
    // the fade. Turning opaque leaves both times as they were and only clears _DissolveEnabled.
    material->SetFloat("_DissolveStartTime", Time::timeSinceLevelLoad());
    material->SetFloat("_DissolveDuringTime", dissolveDuringTime);
}

void ShaderHelper::SetOutline(const Ref<Renderer>& renderer, bool show, Color outlineColor, float outlineStrength) {
    if (!renderer || renderer->sharedMaterials().empty()) return;
    if (!show) {
        std::vector<Ref<Material>> materials = renderer->sharedMaterials();
        // Matches by shader rather than by material, so an outline goes even if its material is
        // not the one from OutlineMat.
        std::erase_if(materials, IsOutline);
        return renderer->SetSharedMaterials(std::move(materials));
    }
    Log::Warning("SetOutline color = RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}) ;outline strength = {}", outlineColor.r,
                 outlineColor.g, outlineColor.b, outlineColor.a, Strings::FormatFloat(outlineStrength));
    if (std::ranges::any_of(renderer->sharedMaterials(), IsOutline)) return;
    AppendMaterial(*renderer, OutlineMat());
    // OutlineMat gives out one shared material, so a colour written there would change every
    // outlined renderer; the property block keeps it to this one.
    renderer->propertyBlock().SetColor("_OutlineColor", outlineColor);
    renderer->propertyBlock().SetFloat("_Outline", outlineStrength);
}

Ref<Material> ShaderHelper::OutlineMat() { return Material::Shared(kOutlineShader); }

}  // namespace Tavlo
