/*
 * Gives the global shader variables one spelling that C++ code can share, so that a mistyped
 * constant fails to compile instead of setting a variable no shader reads. The strings have to
 * match the names declared in the shaders exactly.
 */
#pragma once

#include "engine/graphics/PropertyId.h"

namespace Tavlo {

/// The ids of the scene's global shader variables. An id is worked out from its name, so none needs a table.
struct ShaderPropertyID {
    // Serves names that have no constant below, such as "_SkyBoxInfo"; the returned text converts
    // to an id.
    static constexpr Morvex::PropertyId GetID(std::string_view key) { return key; }

    // Renaming a constant affects only C++ code, but changing its string cuts the link to the
    // shader variable.
    static constexpr Morvex::PropertyId g_fogColor = "g_fogColor";
    static constexpr Morvex::PropertyId g_fogColor2 = "g_fogColor2";
    static constexpr Morvex::PropertyId g_fogColor3 = "g_fogColor3";
    static constexpr Morvex::PropertyId g_skyboxFogColor = "g_skyboxFogColor";
    static constexpr Morvex::PropertyId g_useFog = "g_useFog";
    static constexpr Morvex::PropertyId g_fogCoef = "g_fogCoef";
    static constexpr Morvex::PropertyId g_fogInfo = "g_fogInfo";
    static constexpr Morvex::PropertyId g_fogDir = "g_fogDir";
    static constexpr Morvex::PropertyId g_actorSecondLightColor = "g_actorSecondLightColor";
    static constexpr Morvex::PropertyId g_actorAmbient = "g_actorAmbient";
    static constexpr Morvex::PropertyId g_actorDirColor = "g_actorDirColor";
    static constexpr Morvex::PropertyId g_actorDirIntensity = "g_actorDirIntensity";
    static constexpr Morvex::PropertyId g_envInfo = "g_envInfo";
    static constexpr Morvex::PropertyId g_weatherInfo = "g_weatherInfo";
    static constexpr Morvex::PropertyId g_weatherCtrlTex = "g_weatherCtrlTex";
};

}  // namespace Tavlo
