#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/overlay/GUI.h"

/// The small components of the scene that demonstrates grass.
namespace Tavlo {

/// Gives a material the shader that suits the render pipeline. The engine has only its built-in one, so the other two
/// names are only stored.
class SwitchShader final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SwitchShader>& fields);

    std::string hdrpShaderName;
    std::string urpShaderName;
    std::string builtInShaderName = "Morvex/Lit";
    Morvex::Ref<Morvex::Material> mat;

private:
    void OnEnable() override;
};

class DemoLightCtrl final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<DemoLightCtrl>& fields);

    Morvex::Ref<Morvex::Light> light;
};

/// Circles the place where its object started, at a distance that swells and shrinks.
class MoveRole final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<MoveRole>& fields);

    float radius = 10;
    float speed = 78;  // degrees per second
    float speed2 = 1;  // of the swelling, in radians per second

private:
    void OnStart() override;
    void OnUpdate() override;

    Morvex::Vector3 _start;
    float _time = 0;
};

namespace qmr_grass {

/// Lets the frame rate run free, and shows it.
class FPS final : public Morvex::GUIBehaviour {
    void OnStart() override;
    void OnGUI() override;
};

}  // namespace qmr_grass
}  // namespace Tavlo
