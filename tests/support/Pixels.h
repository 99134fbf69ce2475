#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Testing {

/// The fixture of tests that look at what is drawn. The screen is 64x64 unless the test sets another resolution.
class PixelTest : public EngineTest {
protected:
    static constexpr int kScreenSize = 64;

    PixelTest();

    /// Steps a frame and reads the screen.
    Picture DrawFrame();
};

/// A main camera at (0, 0, -10) that clears to `background`. Orthographic, it shows y from -1 to 1.
Ref<Camera> SpawnCamera(bool orthographic = true, Color background = Colors::kBlack);
/// A new unlit material; blended when the colour is not opaque.
Ref<Material> UnlitMaterial(Color color);
/// A primitive with that material.
Ref<MeshRenderer> SpawnShape(PrimitiveType type, const Ref<Material>& material, Vector3 position = {},
                             Vector3 scale = Vector3(1));
/// Red at the top left, green at the top right, blue at the bottom left and white at the bottom right.
Picture FourCorners(int size = 2);

/// No channel differs by more than `tolerance` of 255.
testing::AssertionResult SameColor(Color32 actual, Color32 expected, int tolerance = 3);
int CountPixels(const Picture& picture, Color32 color, int tolerance = 3);
/// The pixel of a screen picture at which the camera shows a point of the world.
Color32 PixelAt(const Picture& picture, const Camera& camera, Vector3 point);
/// The mean of red, green and blue, from 0 to 1.
float Brightness(Color32 color);
/// For a person to look at: writes `name`.png into the folder $TAVLO_SHOTS, if that is set.
void SaveShot(const Picture& picture, std::string_view name);

}  // namespace Testing
