/*
 * Draws Text components and checks that they survive changes to the font atlas they share. Tests
 * with a camera compare whole frames, taken before and after another label puts the atlas under
 * pressure. The others only step the engine and read the label's mesh or its cached generator,
 * four vertices to a quad.
 */
#include <numeric>

#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Hierarchy.h"
#include "support/Labels.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using TextTest = PixelTest;

TEST_F(TextTest, DrawsItsGlyphsUprightAndStaysTheSameWhenTheAtlasGrows) {
    SpawnCamera();
    const Ref<Text> label = SpawnLabel({0, 0, 64, 64}, "<color=red>T</color>");
    label->SetFontSize(50);
    const Picture before = DrawFrame();
    // Rows count from the bottom. The bar of the T is in the upper 28 rows, which must hold more
    // red than the larger band below, so a glyph drawn upside down fails.
    EXPECT_GT(CountPixels(before.Cropped(0, 36, 64, 28), Colors::kRed),
              1.5 * CountPixels(before.Cropped(0, 0, 64, 36), Colors::kRed));
    const auto& corners = label->mesh().vertices;
    ASSERT_EQ(corners.size(), 4u);
    // Corner 1 is to the right of corner 0, and corner 2 lies below corner 1.
    EXPECT_TRUE(corners[0].position.x < corners[1].position.x && corners[1].position.y > corners[2].position.y);

    // This label starts at x = 500, outside the picture, so it can change the frame only through
    // the atlas.
    SpawnLabel({500, 0, 5000, 500}, "ABCDEFGH")->SetFontSize(300);
    EXPECT_EQ(DrawFrame().pixels, before.pixels);
}

TEST_F(TextTest, AMessageInGiantLettersLeavesRoomForTheOthers) {
    SpawnCamera();
    const Ref<Text> giant = SpawnLabel({500, 0, 100000, 1000});
    SpawnLabel({0, 0, 64, 64}, "ab");
    const Picture before = DrawFrame();
    // A hundred consecutive code points, so that no glyph can be reused. At 500 pixels they would
    // need about 25 million, far more than the atlas holds, and "ab" must still be drawn.
    std::u16string letters(100, 0);
    std::iota(letters.begin(), letters.end(), u'國');
    giant->SetText("<size=500>" + Strings::ToUtf8(letters) + "</size>");
    EXPECT_EQ(DrawFrame().pixels, before.pixels);
}

TEST_F(TextTest, ShowsATextThatIsSetWhileItsGlyphsAreDrawn) {
    const Ref<Text> label = SpawnLabel({0, 0, 5000, 500}, "ABCDEFGH");
    label->SetFontSize(300);
    // The text changes in the middle of the rebuild that the label's own glyphs cause. The mesh
    // has to end with the four vertices of "A", not the 32 of the old text.
    const Subscription listening = Font::textureRebuilt().Subscribe([&](const Ref<Font>&) { label->SetText("A"); });
    Step(2);
    EXPECT_EQ(label->mesh().count(), 4);
}

TEST_F(TextTest, IsDrawnAtTheCanvasDensityAndSizesItsLayout) {
    const Ref<Text> label = SpawnLabel({0, 0, 50, 10}, "one two three");
    label->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_EQ(label->cachedTextGenerator().lines().size(), 3u);
    // A copy, since the generator is filled again when the scale changes.
    const TextQuad usual = label->cachedTextGenerator().quads()[0];

    label->canvas()->SetScaleFactor(2);
    Step();
    const TextQuad dense = label->cachedTextGenerator().quads()[0];
    EXPECT_NEAR(dense.position.width, usual.position.width, 2);
    // The quad keeps its size in canvas units while its glyph is drawn at twice the density and
    // covers more of the atlas. The comparison of uv widths holds only while the texture keeps its
    // size.
    EXPECT_GT(dense.uv.width, 1.5f * usual.uv.width);
}

TEST_F(TextTest, IsCopiedWithItsTextAndTakesMalformedBytesFromAScript) {
    const Ref<Text> label = SpawnLabel({0, 0, 64, 64}, "字 ab");
    const Ref<Text> copy = Instantiate(*label->gameObject(), label->transform()->parent())->GetComponent<Text>();
    Step();
    // Three visible characters with four vertices each; the space adds none.
    EXPECT_EQ(copy->mesh().count(), 12);
    // The decimal escapes are the bytes FF and C0, which never occur in valid UTF-8. The script
    // must still get a measurable text.
    EXPECT_EQ(RunLua(R"(local text = Morvex.GameObject.New("t"):AddComponent(Morvex.UI.Text)
                        text.text = "a\255\192"
                        text.fontStyle = Morvex.FontStyle.Bold
                        return text.preferredWidth > 14 and text.font == Morvex.Font.default)"),
              "true");
}

}  // namespace
}  // namespace Testing
