#pragma once

#include "engine/graphics/Renderer.h"

namespace Tavlo {

/// What scripts do to the materials of characters and scenes. Its fields are reached through Service<ShaderHelper>().
class ShaderHelper {
public:
    enum class BlendMode { Opaque, Transparent };

    static bool CheckShaderSupportBlendMode(const Morvex::Ref<Morvex::Shader>& shader);
    /// A material that turns transparent fades to its own alpha in `dissolveDuringTime` seconds.
    static void ChangeBlendMode(const Morvex::Ref<Morvex::Material>& material, BlendMode blendMode,
                                float dissolveDuringTime = 0);
    /// An outline that is already on keeps its colour and strength.
    static void SetOutline(const Morvex::Ref<Morvex::Renderer>& renderer, bool show, Morvex::Color outlineColor,
                           float outlineStrength);
    /// Shared by all outlined renderers.
    static Morvex::Ref<Morvex::Material> OutlineMat();

    std::vector<std::string> SupportChangeBlendModeShaders = {"Tavlo/Mobile/Character", "Tavlo/Standard_Character",
                                                              "Tavlo/Standard_Hair", "Tavlo/Standard",
                                                              "Tavlo/Standard_HoltvaneNPC"};
};

/// False for a missing material or shader.
bool UsesShader(const Morvex::Ref<Morvex::Material>& material, std::string_view shaderName);
/// Edits of a renderer's list of shared materials.
void AppendMaterial(Morvex::Renderer& renderer, const Morvex::Ref<Morvex::Material>& material);
void RemoveMaterial(Morvex::Renderer& renderer, const Morvex::Ref<Morvex::Material>& material);

}  // namespace Tavlo
