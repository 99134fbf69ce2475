/*
 * Publishes lighting coefficients, height fog and weather as global shader properties, and
 * switches the keywords that go with them. QmrSH9 writes a set of coefficients under a name prefix
 * for its two users: GlobalEnvironment at every update, and SHDataHolder once at the start. The
 * components that update every frame turn their keyword off when disabled, but leave the last
 * values in the globals.
 */
#include "render/shading/Environment.h"

#include "engine/base/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// The position in this list is the index into the coefficients, so the first goes to "_SHAr" and
// the seventh to "_SHC".
constexpr std::string_view kRowSuffixes[] = {"_SHAr", "_SHAg", "_SHAb", "_SHBr", "_SHBg", "_SHBb", "_SHC"};
constexpr std::string_view kRoleKeyword = "_ROLE_SH";
constexpr PropertyId kHeightFogKeyword = "UE4_HEIGHT_FOG";
constexpr PropertyId kFlareKeyword = "_FLARE";

}  // namespace

void QmrSH9::Describe(Fields<QmrSH9>& fields) { fields.Add("coefficients", &QmrSH9::coefficients); }

// An empty list turns the keyword off. One to six coefficients change neither the globals nor the
// keyword, and of more than seven only the first seven are used.
void QmrSH9::Commint(std::string_view name, std::string_view keyWorld) {
    if (coefficients.empty()) return Disable(keyWorld);
    if (coefficients.size() < std::size(kRowSuffixes)) {
        // The exchange returns the old flag, so the error is logged once per object even though
        // Commint may run every frame.
        if (!std::exchange(_reportedShort, true))
            Log::Error("The light \"{}\" needs 7 coefficients, but has {}", name, coefficients.size());
        return;
    }
    for (size_t row = 0; row < std::size(kRowSuffixes); ++row)
        Shader::globals().SetVector(PropertyId(name).WithSuffix(kRowSuffixes[row]), coefficients[row]);
    // Enabled only after all seven vectors are written, so the keyword never comes on with part of
    // a set.
    if (!keyWorld.empty()) Shader::EnableKeyword(keyWorld);
}

void QmrSH9::Disable(std::string_view keyWorld) {
    if (!keyWorld.empty()) Shader::DisableKeyword(keyWorld);
}

void GlobalEnvironment::Describe(Fields<GlobalEnvironment>& fields) { fields.Add("sh", &GlobalEnvironment::sh); }
void GlobalEnvironment::OnUpdate() { sh.Commint("_ROLE", kRoleKeyword); }
void GlobalEnvironment::OnDisable() { QmrSH9::Disable(kRoleKeyword); }

void SHDataHolder::Describe(Fields<SHDataHolder>& fields) { fields.Add("sh", &SHDataHolder::sh); }
void SHDataHolder::OnStart() { sh.Commint("_CustomSH", ""); }

void ExponentialHeightFogCtrl::Describe(Fields<ExponentialHeightFogCtrl>& fields) {
    fields.Add("enable", &ExponentialHeightFogCtrl::enable);
    fields.Add("fogColor", &ExponentialHeightFogCtrl::fogColor);
    fields.Add("fogHeight", &ExponentialHeightFogCtrl::fogHeight);
    fields.Add("fogDensity", &ExponentialHeightFogCtrl::fogDensity);
    fields.Add("fogFalloff", &ExponentialHeightFogCtrl::fogFalloff);
    fields.Add("fogStartDis", &ExponentialHeightFogCtrl::fogStartDis);
}

// The values are written even while enable is false. Only the keyword follows it, so fog that is
// switched on already has its current settings.
void ExponentialHeightFogCtrl::OnUpdate() {
    PropertySheet& globals = Shader::globals();
    globals.SetColor("_FogColor", fogColor);
    globals.SetFloat("_FogHeight", fogHeight);
    globals.SetFloat("_HeightFogDensity", fogDensity);
    globals.SetFloat("_FogHeightFallOff", fogFalloff);
    globals.SetFloat("_FogStartDis", fogStartDis);
    Shader::SetKeyword(kHeightFogKeyword, enable);
}

void ExponentialHeightFogCtrl::OnDisable() { Shader::DisableKeyword(kHeightFogKeyword); }

void Weather::Describe(Fields<Weather>& fields) {
    fields.Add("flare", &Weather::flare);
    fields.Add("noise", &Weather::noise);
    fields.Add("flareScale", &Weather::flareScale);
    fields.Add("flareSpeed", &Weather::flareSpeed);
    fields.Add("flareColor", &Weather::flareColor);
}

void Weather::OnUpdate() {
    PropertySheet& globals = Shader::globals();
    globals.SetTexture("_Flare", flare);
    globals.SetTexture("_Noise", noise);
    globals.SetVector("_FlareScale", flareScale);
    globals.SetVector("_FlareSpeed", flareSpeed);
    globals.SetColor("_FlareColor", flareColor);
    // There is no switch among the fields, so the keyword stays on until the component is
    // disabled.
    Shader::EnableKeyword(kFlareKeyword);
}

void Weather::OnDisable() { Shader::DisableKeyword(kFlareKeyword); }

}  // namespace Tavlo
