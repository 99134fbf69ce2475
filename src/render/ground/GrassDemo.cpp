/*
 * Runs the moving parts of the grass demonstration: a material's shader is set when its component
 * is enabled, an object is led around its starting place, and the frame rate is drawn over the
 * picture.
 */
#include "render/ground/GrassDemo.h"

#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Tavlo {

using namespace Morvex;

void SwitchShader::Describe(Fields<SwitchShader>& fields) {
    fields.Add("hdrpShaderName", &SwitchShader::hdrpShaderName);
    fields.Add("urpShaderName", &SwitchShader::urpShaderName);
    fields.Add("builtInShaderName", &SwitchShader::builtInShaderName);
    fields.Add("mat", &SwitchShader::mat);
}

void SwitchShader::OnEnable() {
    if (mat && !builtInShaderName.empty()) mat->SetShader(Shader::Require(builtInShaderName));
}

void DemoLightCtrl::Describe(Fields<DemoLightCtrl>& fields) { fields.Add("light", &DemoLightCtrl::light); }

void MoveRole::Describe(Fields<MoveRole>& fields) {
    fields.Add("radius", &MoveRole::radius);
    fields.Add("speed", &MoveRole::speed);
    fields.Add("speed2", &MoveRole::speed2);
}

void MoveRole::OnStart() { _start = transform()->position(); }

void MoveRole::OnUpdate() {
    // The sine is mapped from -1..1 to 0..1, so the distance stays between 0 and `radius`. With
    // radius 10 it starts at 5, and with speed2 1 it reaches 10 after about 1.57 seconds.
    const float distance = radius * (0.5f + 0.5f * std::sin(_time * speed2));
    _time += Time::deltaTime();
    // Computed from `_start` and not from the last position, so rounding errors don't add up.
    transform()->SetPosition(_start + Math::AngleAxis(_time * speed, kUp) * (kForward * distance));
}

void qmr_grass::FPS::OnStart() {
    Screen::SetVSyncCount(-1);
    Application::SetTargetFrameRate(500);
}

void qmr_grass::FPS::OnGUI() {
    const GUIStyle style{50, Colors::kRed};
    // Unscaled time keeps the figure true when the game is slowed or paused.
    GUI::Label({20, 0, 1000, 100}, "Fps: " + Strings::FormatFloat(1 / Time::unscaledDeltaTime()), style);
    GUI::Label({20, 60, 1000, 100}, " Recorded on Android  phone(Xiaomi 8)", style);
}

}  // namespace Tavlo
