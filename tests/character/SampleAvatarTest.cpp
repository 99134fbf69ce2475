/*
 * Draws a sample avatar and judges it by counting pixels near its known colours. The fixture's
 * constructor installs the content, and Shoot draws a frame, saves it under a name and returns it
 * for counting. The first test takes one avatar through a chain of changes and compares pictures
 * along the way, so the order of its steps matters. The second shows three avatars side by side,
 * one in each kind of viewer.
 */
#include "character/Panels.h"
#include "character/avatar/AvatarBoneAdjustRoot.h"
#include "character/avatar/AvatarMakeupRoot.h"
#include "character/avatar/AvatarRoot.h"
#include "character/viewers/UIModelContainer.h"
#include "character/viewers/UIModelRenderer.h"
#include "character/viewers/UIModelViewport.h"
#include "core/utility/SceneHelpers.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "support/Pixels.h"
#include "support/SampleAvatar.h"

namespace Testing {
namespace {

using namespace Tavlo;

constexpr Color32 kSky{214, 232, 248};
constexpr Color32 kTee{64, 196, 180};
constexpr Color32 kDress{255, 200, 72};
constexpr Color32 kLips{226, 56, 88};
// Slack passed to CountPixels, because shaded surfaces differ a little from their flat colour.
constexpr int kShading = 16;

// Compares by index, so both pictures must have the same size.
int ChangedPixels(const Picture& before, const Picture& after) {
    int changed = 0;
    for (size_t i = 0; i < before.pixels.size(); ++i) changed += !SameColor(before.pixels[i], after.pixels[i]);
    return changed;
}

class SampleAvatarTest : public PixelTest {
protected:
    SampleAvatarTest() { InstallSampleAvatar(*this); }

    Picture Shoot(std::string_view name) {
        Picture picture = DrawFrame();
        SaveShot(picture, name);
        return picture;
    }
};

TEST_F(SampleAvatarTest, IsAssembledWalksIsReshapedAndChangesClothesAndMakeup) {
    const auto pip = SpawnPip(*this);
    const auto dress = SpawnFromAvatarBundle(*this, "Sundress");
    const auto buns = SpawnFromAvatarBundle(*this, "BunHair");
    // Both parts wait hidden, otherwise they would show in the first three pictures.
    for (const auto& part : {dress, buns}) part->SetActive(false);
    const auto wear = [&](AvatarMakeupPart layer, const std::string& name) {
        pip->GetComponent<AvatarMakeupRoot>()->SetPartTexture(layer, LoadAssetNow<Texture>(*this, name + "@avatar"));
    };
    wear(AvatarMakeupPart::Eyebrow, "Eyebrows");
    pip->GetComponent<AvatarRoot>()->SetDynamicBonesEnabled(false);
    pip->transform()->SetPosition({0, -0.8f, 0});
    pip->transform()->SetEulerAngles({0, 160, 0});
    Screen::SetResolution(300, 420);
    SpawnCamera(true, kSky)->orthographicSize = 0.9f;
    const Picture standing = Shoot("avatar-assembled");
    EXPECT_GT(CountPixels(standing, kTee, kShading), 1000);

    const auto animator = pip->GetComponent<Animator>();
    animator->SetFloat("speed", 1);
    Step(2, 0.1);
    // Freezes the stride, so that the next picture differs by the sliders and not by the pose.
    animator->SetSpeed(0);
    const Picture walking = Shoot("avatar-walking");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_GT(ChangedPixels(standing, walking), 3000);

    for (const char* slider : {"faceWidth", "eyeSize", "build"})
        pip->GetComponent<AvatarBoneAdjustRoot>()->SetBoneAdjustControllerValue(slider, 1);
    // A broader head and body hide more of the background, so the exact sky colour must lose over
    // 3000 pixels against the walking picture.
    EXPECT_LT(CountPixels(Shoot("avatar-sliders"), kSky), CountPixels(walking, kSky) - 3000);

    for (const char* worn : {"Tee", "TuftHair"}) pip->transform()->Find(worn)->gameObject()->SetActive(false);
    for (const auto& part : {dress, buns}) {
        // False keeps the part's local placement, so it lands on the avatar, which has been
        // shifted and turned since the part was spawned.
        part->transform()->SetParent(pip->transform(), false);
        part->SetActive(true);
    }
    wear(AvatarMakeupPart::Eye, "EyesGreen");
    wear(AvatarMakeupPart::EyeShadow, "EyeShadow");
    wear(AvatarMakeupPart::Rouge, "Rouge");
    wear(AvatarMakeupPart::Lip, "Lips");
    const Picture changed = Shoot("avatar-clothes-makeup");
    EXPECT_GT(CountPixels(changed, kDress, kShading), 1000);
    // The upper half of the 420-pixel picture, with rows counted from the bottom.
    const auto face = [](const Picture& picture) { return picture.Cropped(0, 210, 300, 210); };
    EXPECT_GT(CountPixels(face(changed), kLips, 2 * kShading), 30);

    // Opaque black paints too, as a mustache or an eyeliner would.
    Picture mustache = Graphics::ReadBack(LoadAssetNow<Texture>(*this, "Mustache@avatar"));
    // Alpha is kept, so the mustache holds its shape and just turns black. The face may contain
    // black already, which is why the count is compared with that of the previous picture.
    for (Color32& texel : mustache.pixels) texel = Color32(0, 0, 0, texel.a);
    pip->GetComponent<AvatarMakeupRoot>()->SetPartTexture(AvatarMakeupPart::Mustache, Create<Texture2D>(mustache));
    const Picture black = Shoot("avatar-black-mustache");
    EXPECT_GT(CountPixels(face(black), Colors::kBlack, kShading),
              CountPixels(face(changed), Colors::kBlack, kShading) + 30);
}

TEST_F(SampleAvatarTest, ShowsInsideAPanelThroughEachViewer) {
    const Ref<GameObject> pips[] = {SpawnPip(*this), SpawnPip(*this), SpawnPip(*this)};
    SpawnFromAvatarBundle(*this, "Sparkles", pips[2]->transform());
    Screen::SetResolution(720, 405);
    const auto panel = SpawnCameraPanel(kSky);
    Step();
    SpawnWidget<Image>(panel->root(), {1280, 300})->SetColor(Color32(120, 110, 200));
    constexpr Vector2 kSize{420, 700};

    // This viewer takes its model's size in panel units and so needs a scale of 350. The other two
    // are given an offset of a few units and no scale.
    const auto renderer = SpawnWidget<UIModelRenderer>(panel->root(), kSize, {-426, 0});
    renderer->SetModelScale(350);
    renderer->SetModelOffset({0, -280, -200});
    renderer->SetModelAngles({0, 180, 0});
    renderer->SetModel(pips[0]);

    const auto viewport = SpawnWidget<UIModelViewport>(panel->root(), kSize);
    viewport->SetOffset({0, -0.8f, 4.6f});
    viewport->SetModel(pips[1]);
    pips[1]->GetComponent<Animator>()->Play("Wave");

    const auto container = SpawnWidget<UIModelContainer>(panel->root(), kSize, {426, 0});
    container->SetOffset({0, -0.8f, 2.9f});
    Utility::SetLayer(*pips[2], "UIModel", true);
    container->SetModel(pips[2]);

    Step(3, 0.3);
    const Picture picture = Shoot("avatar-viewers");
    // The viewers' centres lie 426 units apart, about a third of the 1280-unit band, which matches
    // thirds of 240 pixels. A failure prints 0 for the renderer, 1 for the viewport and 2 for the
    // container.
    for (int third = 0; third < 3; ++third)
        EXPECT_GT(CountPixels(picture.Cropped(240 * third, 0, 240, 405), kTee, kShading), 500) << third;
}

}  // namespace
}  // namespace Testing
