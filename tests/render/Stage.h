#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/Screen.h"
#include "support/Pixels.h"

namespace Testing {

/// A white ground under a ball at (0, 1, 0), seen from above and in front, with the sun high in the west.
class StageTest : public PixelTest {
protected:
    StageTest() {
        Screen::SetResolution(128, 128);
        camera->transform()->SetPosition({0, 5, -5});
        camera->transform()->LookAt({});
        sun->type = LightType::Directional;
        sun->intensity = 0.8f;
        sun->transform()->SetForward({1, -1, 0});
        ball->sharedMaterial()->SetMainColor(Colors::kRed);
    }

    Color32 ColorAt(Vector3 point) { return PixelAt(DrawFrame(), *camera, point); }
    float BrightnessAt(Vector3 point) { return Brightness(ColorAt(point)); }
    static PropertySheet& globals() { return Shader::globals(); }

    Ref<Camera> camera = SpawnCamera(false);
    Ref<Light> sun = Spawn<Light>();
    Ref<MeshRenderer> ground = SpawnShape(PrimitiveType::Plane, Material::New("Tavlo/Standard"));
    Ref<MeshRenderer> ball = SpawnShape(PrimitiveType::Sphere, Material::New("Tavlo/Standard_Character"), kUp);
};

}  // namespace Testing
