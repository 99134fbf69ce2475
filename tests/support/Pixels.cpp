/*
 * Sets up small scenes, draws them and judges the pixels that come back. Tests spawn a camera and
 * shapes, call DrawFrame, and hand the picture to the helpers. SameColor and CountPixels both
 * measure by Difference, so a tolerance means the same in each.
 */
#include "support/Pixels.h"

#include <algorithm>

#include "engine/base/File.h"
#include "engine/graphics/Screen.h"

namespace Testing {
namespace {

// The largest gap in one channel, alpha included, and not the sum: (10, 20, 30, 255) and (12, 15,
// 30, 255) differ by 5.
int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

PixelTest::PixelTest() { Screen::SetResolution(kScreenSize, kScreenSize); }

Picture PixelTest::DrawFrame() {
    Step();
    return Graphics::ReadBack(nullptr);
}

Ref<Camera> SpawnCamera(bool orthographic, Color background) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    camera->orthographic = orthographic;
    camera->orthographicSize = 1;
    camera->farClipPlane = 100;
    return camera;
}

Ref<Material> UnlitMaterial(Color color) {
    const Ref<Material> material = Material::New("Morvex/Unlit");
    material->SetMainColor(color);
    // The new colour is weighted by its alpha and the one behind it by the rest. Depth is not
    // written, so that a see-through shape does not hide what is drawn behind it later.
    if (color.a < 1) {
        material->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
        material->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
        material->SetInt("_ZWrite", 0);
        material->SetRenderQueue(RenderQueue::kTransparent);
    }
    return material;
}

Ref<MeshRenderer> SpawnShape(PrimitiveType type, const Ref<Material>& material, Vector3 position, Vector3 scale) {
    const Ref<GameObject> object = CreatePrimitive(type, material);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    return object->GetComponent<MeshRenderer>();
}

Picture FourCorners(int size) {
    Picture picture(2, 2);
    // Rows run from the bottom up, so blue and white are the bottom row.
    picture.pixels = {Colors::kBlue, Colors::kWhite, Colors::kRed, Colors::kGreen};
    return picture.Resized(size, size);
}

testing::AssertionResult SameColor(Color32 actual, Color32 expected, int tolerance) {
    if (Difference(actual, expected) <= tolerance) return testing::AssertionSuccess();
    const auto text = [](Color32 c) { return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); };
    return testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

int CountPixels(const Picture& picture, Color32 color, int tolerance) {
    return std::ranges::count_if(picture.pixels, [&](Color32 pixel) { return Difference(pixel, color) <= tolerance; });
}

Color32 PixelAt(const Picture& picture, const Camera& camera, Vector3 point) {
    const Vector3 pixel = camera.WorldToScreenPoint(point);
    // Rounding down picks the pixel that contains the point: x = 31.9 lies in column 31.
    return picture.Cropped(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y), 1, 1).at(0, 0);
}

// Alpha does not count; pure red gives 255 / 765, a third.
float Brightness(Color32 color) { return (color.r + color.g + color.b) / (3 * 255.f); }

void SaveShot(const Picture& picture, std::string_view name) {
    if (const char* folder = std::getenv("TAVLO_SHOTS"))
        File::WriteAllBytes(fmt::format("{}/{}.png", folder, name), picture.EncodePng());
}

}  // namespace Testing
