/*
 * Checks RichText by the display text it gives its label, by its records of emoji and links, and
 * by the pixels drawn. Each sprite has one plain colour, so a count of that colour tells which was
 * painted and how large. Tests point at a character by its quad; spaces, line breaks and working
 * markup have none, so in "a b" the b is quad 1.
 */
#include <random>

#include "engine/base/Strings.h"
#include "engine/canvas/controls/Button.h"
#include "engine/graphics/Screen.h"
#include "support/Content.h"
#include "support/Gestures.h"
#include "support/Labels.h"
#include "support/Pixels.h"
#include "text/RichText.h"
#include "text/TextEffects.h"
#include "text/TextUtil.h"
#include "text/UIArabicText.h"

namespace Testing {
namespace {

using namespace Tavlo;

class RichTextTest : public PixelTest {
protected:
    RichTextTest() {
        Screen::SetResolution(240, 100);
        SpawnCamera();
        InstallContent(*this, {{"emoji.ab/emoji.atlas/1F600.png", PngOf(32, 32, Colors::kRed)},
                               {"emoji.ab/emoji.atlas/1F600(Clone).png", PngOf(8, 8, Colors::kBlue)},
                               {"emoji.ab/emoji.atlas/2764.png", PngOf(24, 16, Colors::kGreen)}});
        StartManagers();
        Spawn<EmojiManager>()->LoadEmojiInfos("emoji@emoji");
        // The emoji table arrives over several frames, and a text set before that would not find
        // its sprites.
        EXPECT_TRUE(StepUntil([] { return !EmojiManager::Instance()->GetAllEmojiNames().empty(); }));
        label = SpawnLabel({0, 0, 240, 100});
        rich = label->gameObject()->AddComponent<RichText>();
    }

    // Four vertices make a quad, and its first and third are opposite corners, so their mean is
    // the middle. at() throws when the mesh has no such quad.
    Vector2 CentreOfQuad(int quad) const {
        const auto& vertices = label->mesh().vertices;
        return label->transform()->TransformPoint(
            (vertices.at(4 * quad).position + vertices.at(4 * quad + 2).position) / 2.f);
    }

    Ref<Text> label;
    Ref<RichText> rich;
};

TEST_F(RichTextTest, PaintsEmojiFromTheAtlasInTheirOwnColours) {
    // Three sprites give two names: the one marked "(Clone)" adds none, and the red count below
    // shows that its blue picture is not the one used.
    EXPECT_THAT(EmojiManager::Instance()->GetAllEmojiNames(), ElementsAre("1f600", "2764"));
    // A blue label shows whether the text colour leaks into the sprites.
    label->SetColor(Colors::kBlue);
    rich->SetText("a😀 ❤\uFE0F🚀");
    // The quad takes the sprite's height as its size and the ratio of its sides as its width: 24 /
    // 16 = 1.5. The rocket has no sprite and gets a quad of size 1.
    EXPECT_EQ(label->text(), "a<quad size=32 width=1/> <quad size=16 width=1.5/><quad size=1 width=1/>");
    const Picture frame = DrawFrame();
    EXPECT_EQ(CountPixels(frame, Colors::kRed), 32 * 32);
    EXPECT_EQ(CountPixels(frame, Colors::kGreen), 24 * 16);

    rich->SetEmojiSizeMode(EmojiSizeMode::FontSize);
    rich->SetText("😀");
    // In this mode the 32-pixel sprite shrinks to a square of 20 pixels.
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kRed), 20 * 20);
    // Both emoji now give the same quad tag, so the label's text does not change, yet the old
    // picture has to go.
    rich->SetText("🚀");
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kBlack), 240 * 100) << "the same display text, and no picture";
}

TEST_F(RichTextTest, CountsQuadsThroughMarkupAndWhatDrawsNothing) {
    // The number is the quad of the first emoji. "مرحبا!" draws five letters and a mark, so 6
    // comes next. The last case never closes its colour tag, which is then drawn as 11 ordinary
    // characters.
    const std::pair<const char*, int> cases[] = {{"a b\n😀", 2},
                                                 {"<color=#ff0000>😀</color>x", 0},
                                                 {"<color=blue><href=a>xy</href></color>😀", 2},
                                                 {"<b>x</b>\u3000\u200F😀", 1},
                                                 {"مرحبا! 😀", 6},
                                                 {"<color=red>😀", 11}};
    for (const auto& [text, quad] : cases) {
        rich->SetText(text);
        EXPECT_EQ(rich->emojiList().at(0).quadIndex, quad) << text;
        EXPECT_EQ(CountPixels(DrawFrame(), Colors::kRed), 32 * 32) << text;
    }
    rich->SetText("😀<href=a b>c 😀<color=red>d</color></href>e");
    const HlinkEntity& link = rich->hlinkList().at(0);
    // Spaces vanish from both strings, and the emoji in the link's text becomes "&". The quads are
    // the emoji 0, c 1, the emoji 2, d 3 and e 4, so the end index is one past the link's last
    // quad.
    EXPECT_EQ(std::tie(link.cmd, link.str, link.beginQuadIndex, link.endQuadIndex), std::tuple("ab", "c&d", 1, 4));
}

TEST_F(RichTextTest, UnderlinesALinkOnEachLineAndPassesOtherClicksOn) {
    std::vector<std::string> clicks;
    RichText::hlinkClickCallback() = [&](const std::string& cmd, const std::string& str) {
        clicks.push_back(cmd + " " + str);
    };
    // The button sits on the label's parent, so it hears a tap only if the text passes it on.
    label->transform()->parent()->gameObject()->AddComponent<Button>()->onClick.AddListener(
        [&] { clicks.push_back("button"); });
    rich->SetText("Please do <href=open>Tap somewhere Here</href> now");
    const Picture frame = DrawFrame();
    const std::vector<Rect> rects = rich->hlinkList().at(0).rectList;
    // The link breaks over two lines and has one rectangle for each.
    ASSERT_EQ(rects.size(), 2u);
    for (const Rect& rect : rects) {
        const Vector2 corner = label->transform()->TransformPoint({rect.min(), 0});
        // The underline fills two rows of pixels, from 4 to 2 below the rectangle, over its whole
        // width.
        EXPECT_EQ(CountPixels(frame.Cropped(corner.x, corner.y - 4, rect.width, 2), Colors::kWhite), 2 * rect.width);
    }
    Gestures user{*this};
    // Quad 8 is the T of "Tap", 0 the P of "Please" outside the link, and 22 the r of "Here".
    for (const int quad : {8, 0, 22}) user.Tap(CentreOfQuad(quad));
    EXPECT_THAT(clicks, ElementsAre("open TapsomewhereHere", "button", "open TapsomewhereHere"));
}

TEST_F(RichTextTest, LaysArabicOutFromTheRightLineByLineWithItsLinks) {
    rich->SetText("نص ab <href=x>من هو</href>\nفي 😀");
    Step();
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
    std::ranges::sort(order, {}, [&](int quad) { return CentreOfQuad(quad).x; });
    // The words run from right to left. Within an Arabic word the lower quad is still the left
    // one, because shaping has already turned the letters round.
    EXPECT_THAT(order, ElementsAre(6, 7, 4, 5, 2, 3, 0, 1));
    // The second line is laid out by itself: its emoji, quad 10, comes after the word and so lies
    // to its left.
    EXPECT_LT(CentreOfQuad(10).x, CentreOfQuad(8).x);
    // Quad 3 is the b just before the link; 4 and 6 belong to the link's two words.
    for (const int quad : {3, 4, 6})
        EXPECT_EQ(rich->PickHlink({.position = CentreOfQuad(quad)}) != nullptr, quad != 3) << quad;
}

TEST_F(RichTextTest, ArabicIsReorderedBeforeAnOutlineThatWasThereFirst) {
    const Ref<Text> plain = SpawnLabel({0, 0, 240, 100});
    plain->gameObject()->AddComponent<OutlineEx>();
    UIUtil::SetText(*plain, "abc");
    EXPECT_FALSE(plain->GetComponent<UIArabicText>());
    // The Arabic component is added only now, after the outline, but has to change the mesh before
    // the outline copies it.
    UIUtil::SetText(*plain, "نص a");
    Step();
    const auto& vertices = plain->mesh().vertices;
    // Three visible characters of six vertices make 18, and the outline draws them nine times.
    // Vertex 12 of a copy starts the "a", which must lie to the left of the Arabic word in each
    // copy.
    ASSERT_EQ(vertices.size(), 9u * 18);
    for (size_t copy = 0; copy < 9; ++copy)
        EXPECT_LT(vertices[copy * 18 + 12].position.x, vertices[copy * 18].position.x);
}

TEST_F(RichTextTest, TheWholeTextVariantPutsTheFirstWordsOnTheFirstLine) {
    const Ref<Text> plain = SpawnLabel({0, 0, 50, 100});
    plain->gameObject()->AddComponent<UIArabicText_backup>()->SetText("سلام نص");
    Step(3);
    // The first line holds the first word, its letters in reverse and lam-alef as one glyph. The
    // space between the words ends up at the end of the second line.
    EXPECT_EQ(plain->units(), u"\uFEE1\uFEFC\uFEB3\n\uFEBA\uFEE7 ");
}

TEST_F(RichTextTest, EllipsisDropsTheEmojiThatItCutsAndNeverAHalfTag) {
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    rich->SetWithEllipsisMaxWidth(70);
    rich->SetWithEllipsis(true);
    // The private-use character at the start must not reach the label, and the two emoji that are
    // cut must leave the list too, or they would be painted without a quad.
    rich->SetText("\uE000a😀😀😀");
    EXPECT_EQ(label->text(), "a<quad size=32 width=1/>..");
    EXPECT_EQ(rich->emojiList().size(), 1u);
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kRed), 32 * 32);

    rich->SetText("سلامسلامسلام");
    // Shaped text is stored in reverse, so the word's beginning is at the back and the cut has to
    // take letters from the front.
    EXPECT_TRUE(label->units().ends_with(u"\uFEFC\uFEB3..")) << "the first letters of the word";
    rich->SetText("<color=red>mmmmmmm</color>");
    // The closing tag survives the cut, so the dots stand outside the colour.
    EXPECT_EQ(label->text(), "<color=red>mmm</color>..");
    UIUtil::SetRichTextWithEllipsisMaxWidth(*label->transform()->parent(), "Text", 15);
    // When not even one character fits, the text becomes empty, without dots.
    EXPECT_EQ(label->text(), "");
}

// The slow loop below is the reference: it drops one character or whole quad tag at a time until
// the rest fits with its dots. The function under test must give the same text and the same number
// of dropped quads.
TEST_F(RichTextTest, FittingGivesWhatRemovingOneCharacterAtATimeGives) {
    const std::u16string_view parts[] = {u"word", u"i", u" ", u" ", u"字", u"<quad size=30 width=1/>", u"-", u"\n"};
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::u16string content;
        for (int i = random() % 30; i >= 0; --i) content += parts[random() % std::size(parts)];
        // Odd rounds wrap and are limited by height, even ones overflow and are limited by width.
        const bool wrap = round % 2;
        label->SetHorizontalOverflow(wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
        const Rect limit{0, 0, 10.f + random() % 150, 20.f + random() % 80};
        const auto fits = [&, settings = label->GetGenerationSettings(limit)](const std::u16string& text) {
            return wrap ? TextGenerator::GetPreferredHeight(text, settings) <= limit.height
                        : TextGenerator::GetPreferredWidth(text, settings) <= limit.width;
        };
        // `kept` is the text without dots and `expected` the one with them. Cutting `expected`
        // itself would remove the dots instead of the content.
        std::u16string kept = content, expected = content;
        int expectedRemoved = 0;
        while (!expected.empty() && !fits(expected)) {
            bool isQuad = false;
            // What RemoveLastWord() leaves is the front of the text, so its length is enough to
            // shorten `kept`.
            kept.resize(UIUtil::RemoveLastWord(kept, &isQuad).size());
            expectedRemoved += isQuad;
            expected = kept.empty() ? u"" : kept + u"..";
        }
        // Starting from -1 shows that the count is written even when nothing is dropped.
        int removed = -1;
        const std::string text = Strings::ToUtf8(content);
        ASSERT_EQ(UIUtil::GetTextWithAccurateEllipsis(*label, text, "..", limit.width, limit.height, &removed),
                  Strings::ToUtf8(expected))
            << text;
        ASSERT_EQ(removed, expectedRemoved);
    }
}

TEST_F(RichTextTest, AScriptCanRunItOnAMeshOfItsOwn) {
    // The text has four quads, but the mesh only two, of blue. Vertex 3 ends the "a" and keeps red
    // 0, vertex 4 begins the emoji and has red 1, and asking for vertex 8 fails: the second emoji
    // and the link lie beyond the mesh and add nothing to it.
    EXPECT_EQ(RunLua(R"(local rich = Morvex.GameObject.New("t"):AddComponent(Tavlo.RichText)
                        rich.text = "a😀😀<href=x>b</href>"
                        local mesh = Morvex.UI.VertexList.New()
                        for x = 0, 1 do mesh:AddQuad(Morvex.Rect.New(x, 0, 1, 1), Morvex.Color.New(0, 0, 1, 1)) end
                        rich:ModifyMesh(mesh)
                        return mesh:GetColor(3).r .. mesh:GetColor(4).r .. tostring(pcall(mesh.GetColor, mesh, 8)))"),
              "01false");
}

TEST_F(RichTextTest, WithoutAManagerEmojiAreAnErrorAndTheOldTextStays) {
    rich->SetText("old");
    DestroyImmediate(EmojiManager::Instance());
    EXPECT_THAT(ErrorOf([&] { rich->SetText("😀"); }), HasSubstr("EmojiManager"));
    // The error is both thrown and logged, once; taking it also removes it from the log.
    EXPECT_EQ(TakeLogged(LogType::Error, "EmojiManager"), 1);
    EXPECT_EQ(label->text(), "old");
    // The old text must still be drawn as well, not just kept in the label.
    EXPECT_GT(CountPixels(DrawFrame(), Colors::kWhite, 60), 20);
}

}  // namespace
}  // namespace Testing
