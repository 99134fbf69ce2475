/*
 * Checks the HUD meshes by their bounds and by counting the pixels they draw. The fixture installs
 * a red 20x4 sprite and an effect with one bare child, then starts the managers, so that tests can
 * ask for `bar@hud` and `Spark@fx`. Assets arrive over several frames, so a test steps until they
 * are there before it measures.
 */
#include "engine/base/Json.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Hierarchy.h"
#include "loading/AssetLoadManager.h"
#include "support/Content.h"
#include "support/Pixels.h"
#include "text/hud/HudEffectMesh.h"
#include "text/hud/HudImageMesh.h"
#include "text/hud/HudTextMesh.h"

namespace Testing {
namespace {

using namespace Tavlo;

class HudTest : public PixelTest {
protected:
    HudTest() {
        InstallContent(*this, {{"hud.ab/hud.atlas/bar.png", PngOf(20, 4, Colors::kRed)},
                               {"fx.ab/Spark.json", R"({"children": [{}]})"}});
        StartManagers();
    }

    // An effect mesh without an asset serves as a box: it gives the layout a width and a height.
    static Ref<HudEffectMesh> SpawnBox(const Ref<HudLayout>& layout, int width, int height) {
        const Ref<HudEffectMesh> box = Spawn<HudEffectMesh>(layout->transform());
        box->SetWidth(width);
        box->SetHeight(height);
        return box;
    }
};

TEST_F(HudTest, ALayoutLinesUpItsActiveChildrenAndClosesGaps) {
    const Ref<HudLayout> layout = Spawn<HudLayout>();
    layout->SetSpace(10);
    const auto first = SpawnBox(layout, 40, 10), hidden = SpawnBox(layout, 500, 500), last = SpawnBox(layout, 60, 20);
    Step(2);
    hidden->gameObject()->SetActive(false);
    Step();
    // Without the hidden box the width is 40 + 10 + 60 = 110 and the height that of the taller
    // box. Centred, the row runs from -55 to 55, so the first box has its middle at -55 + 20 = -35
    // and the last at -5 + 30 = 25.
    EXPECT_EQ(layout->bounds().size(), Vector3(110, 20, 0));
    EXPECT_EQ(first->transform()->localPosition(), Vector3(-35, 0, 0));
    EXPECT_EQ(last->transform()->localPosition(), Vector3(25, 0, 0));

    layout->SetLayoutType(HudLayout::LayoutType::Vertical);
    layout->SetPivot({0, 0});
    layout->SetOffset({1, 2});
    Step();
    // The column is 60 wide and 10 + 10 + 20 = 40 high, and the offset adds 1 and 2 to that. From
    // the corner pivot the middles lie at x = 1 + 30, and at y = 2 + 5 and 2 + 20 + 10.
    EXPECT_EQ(layout->bounds().size(), Vector3(61, 42, 0));
    EXPECT_EQ(first->transform()->localPosition(), Vector3(31, 7, 0));
    EXPECT_EQ(last->transform()->localPosition(), Vector3(31, 32, 0));
}

TEST_F(HudTest, TextHasFiveQuadsACharacterAndFollowsItsFontsTexture) {
    const Ref<Camera> camera = SpawnCamera();
    camera->orthographicSize = 32;
    const Ref<HudTextMesh> text = Spawn<HudTextMesh>();
    text->SetText("AB");
    text->SetColor(Colors::kGreen);
    Step();
    text->SetFont(Font::Default());
    const Picture before = DrawFrame();
    EXPECT_GT(CountPixels(before, Colors::kGreen, 60), 100);
    // Two characters of five quads with four vertices each.
    EXPECT_EQ(text->mesh()->vertexCount(), 40);
    EXPECT_NEAR(text->mesh()->bounds().center.x, 0, 1.1);
    EXPECT_NEAR(text->mesh()->bounds().center.y, 0, 0.01);
    EXPECT_EQ(text->meshRenderer()->sortingLayerName(), "Cover");

    // So many large glyphs may move "AB" within the font's texture; equal pixels show that the
    // mesh took up the new places.
    Font::Default()->RequestCharactersInTexture(u"ABCDEFG", 300);
    EXPECT_EQ(DrawFrame().pixels, before.pixels);
    text->SetFont(Create<Font>());
    EXPECT_EQ(DrawFrame().pixels, before.pixels);
    text->SetText("");
    text->SetShowOutline(false);
    Step();
    // Empty text without an outline still keeps one quad.
    EXPECT_EQ(text->mesh()->vertexCount(), 4);
}

TEST_F(HudTest, APlateFacesTheCameraAtOneSizeWhateverItsDistance) {
    Screen::SetResolution(72, 128);
    const Ref<Camera> camera = SpawnCamera(false);
    const Ref<GameObject> plate =
        Instantiate(*LoadHierarchy(Json::Parse(R"({"components": {"HudAdjust": {"_adjustNodeTrans": "#node"}},
        "children": [{"name": "node", "components": {"HudImageMesh": {"_imageId": "bar@hud", "_height": 100, "_percent": 0.5}}}]})")));
    const auto image = plate->GetComponentInChildren<HudImageMesh>();
    ASSERT_TRUE(StepUntil([&] { return !!image->image(); }));
    for (const Vector3 from : {Vector3(0, 0, -10), Vector3(30, 20, 5), Vector3(-1, 0, 2)}) {
        camera->transform()->SetPosition(from);
        camera->transform()->LookAt({});
        // The plate's own scale becomes 2, 22 and 2, and must not change the size on screen
        // either.
        plate->transform()->SetLocalScale(Vector3(2 + from.y));
        const Picture frame = DrawFrame();
        // The sprite is five times as wide as high, so a bar 10 pixels high is 50 wide, and half
        // of it is 25. The full bar would span columns 11 to 61 of 72; the filled part ends at the
        // middle, so the left half of the frame holds all of it.
        EXPECT_EQ(CountPixels(frame.Cropped(0, 0, 36, 128), Colors::kRed), 25 * 10);
        EXPECT_EQ(CountPixels(frame, Colors::kRed), 25 * 10);
    }

    const Ref<HudLayout> layout = Spawn<HudLayout>();
    image->SetBindWidthToHudLayout(layout);
    SpawnBox(layout, 80, 1);
    Step(3);
    EXPECT_EQ(image->bounds().size().x, 80);
    // An id that names no sprite turns the renderer off, and the sprite shown before must have
    // been given back for the count to reach 0.
    image->SetImageId("no");
    EXPECT_FALSE(image->meshRenderer()->enabled());
    EXPECT_EQ(AssetLoadManager::Instance()->taskCount(), 0u);
}

TEST_F(HudTest, AnEffectIsLoadedOnceAndGivenBackWhenItsHolderIsDestroyed) {
    const Ref<HudEffectMesh> holder = Spawn<HudEffectMesh>();
    // Layer and scale are set before the effect exists, so they have to be handed on to it when it
    // arrives.
    holder->gameObject()->SetLayer(9);
    holder->SetEffectScale(3);
    holder->SetAssetId("Spark@fx");
    ASSERT_TRUE(StepUntil([&] { return holder->transform()->childCount() > 0; }));
    // A second load would show up as another child within these frames.
    Step(3);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    const Ref<Transform> inner = holder->transform()->GetChild(0)->GetChild(0);
    EXPECT_TRUE(inner->gameObject()->activeInHierarchy() && inner->gameObject()->layer() == 9 &&
                inner->lossyScale().x == 3);
    Destroy(holder->gameObject());
    Step(2);
    EXPECT_EQ(AssetLoadManager::Instance()->taskCount(), 0u);
}

}  // namespace
}  // namespace Testing
