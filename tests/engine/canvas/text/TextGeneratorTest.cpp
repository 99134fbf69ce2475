/*
 * Lays out strings with a TextGenerator and checks the lines, the per-unit records and the quads
 * that come out, then goes to the font atlas and the Arabic shaping underneath. The fixture shares
 * one settings object and one generator: LinesOf refills the generator, so its earlier lines and
 * quads are gone after each call, while WidthOf only measures. Box widths are taken from WidthOf
 * under the current settings instead of being written as numbers, so the wrapping tests don't
 * depend on the metrics of a particular font. The Arabic tests call a free function and need no
 * fixture.
 */
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/ArabicShaping.h"
#include "engine/canvas/text/TextGenerator.h"
#include "engine/graphics/Texture2D.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class TextGeneratorTest : public EngineTest {
protected:
    // Line starts and ends are indices of UTF-16 units in the source text, so the slices still
    // hold newlines, trailing spaces and markup tags. The expected lines must spell these out.
    std::vector<std::string> LinesOf(std::u16string_view text) {
        generator.Populate(text, settings);
        std::vector<std::string> lines;
        for (size_t i = 0; i < generator.lines().size(); ++i) {
            const int start = generator.lines()[i].start;
            lines.push_back(Strings::ToUtf8(text.substr(start, generator.LineEnd(i) - start)));
        }
        return lines;
    }
    float WidthOf(std::u16string_view text) const { return TextGenerator::GetPreferredWidth(text, settings); }

    TextSettings settings{.fontSize = 20, .verticalOverflow = VerticalWrapMode::Overflow, .area = {0, 0, 1000, 100}};
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, WrapsAtSpacesBetweenIdeographsAndInsideLongWords) {
    settings.area.width = WidthOf(u"one two");
    // The width just fits "one two", and the space after it hangs over the edge without forcing a
    // break. The empty line is still a line of its own, holding only its newline.
    EXPECT_THAT(LinesOf(u"one two one\n\ntwo"), ElementsAre("one two ", "one\n", "\n", "two"));
    EXPECT_THAT(LinesOf(u"one <b>three</b>"), ElementsAre("one ", "<b>three</b>"));
    settings.area.width = WidthOf(u"mmmm");
    EXPECT_THAT(LinesOf(u"a mmmmmm"), ElementsAre("a ", "mmmm", "mm"));
    settings.area.width = WidthOf(u"你好世");
    EXPECT_THAT(LinesOf(u"你好世界"), ElementsAre("你好世", "界"));
    // Three ideographs fit, but a full stop may not begin a line, so 世 moves down together with
    // it.
    EXPECT_THAT(LinesOf(u"你好世。界"), ElementsAre("你好", "世。界"));
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_THAT(LinesOf(u"你好世界"), ElementsAre("你好世界"));
}

TEST_F(TextGeneratorTest, PreferredSizeHoldsTheTextAtAnyScaleAndTruncationKeepsTheFirstLine) {
    settings.verticalOverflow = VerticalWrapMode::Truncate;
    // The box is exactly the preferred size, so any disagreement between measuring and laying out
    // would wrap the first line or drop the second. At 1.875 the font size comes to 20 * 1.875 =
    // 37.5, which is not a whole number.
    for (const float scale : {0.7f, 1.f, 1.5f, 1.875f}) {
        settings.scaleFactor = scale;
        settings.area.width = WidthOf(u"the first line\nshort");
        settings.area.height = TextGenerator::GetPreferredHeight(u"the first line\nshort", settings);
        EXPECT_THAT(LinesOf(u"the first line\nshort\nlost"), ElementsAre("the first line\n", "short\n")) << scale;
    }
    // No line fits into a height of zero, yet the first one is kept.
    settings.area.height = 0;
    EXPECT_THAT(LinesOf(u"a\nb"), ElementsAre("a\n"));
}

TEST_F(TextGeneratorTest, PlacesTheTextAtEachOfTheNineAnchors) {
    for (int anchor = 0; anchor < 9; ++anchor) {
        settings.alignment = static_cast<TextAnchor>(anchor);
        generator.Populate(u"abc", settings);
        const TextLine& line = generator.lines()[0];
        // The remainder picks the column and the whole division the row. Anchor 5 has column 2 and
        // row 1: x is the full free width, (1000 - w) * 2 / 2, and the top lies half of the free
        // height below 100.
        EXPECT_NEAR(generator.characters()[0].x, (1000 - WidthOf(u"abc")) * (anchor % 3) / 2, 0.5);
        EXPECT_NEAR(line.top, 100 - (100 - line.height) * (anchor / 3) / 2, 0.5);
    }
}

TEST_F(TextGeneratorTest, EveryUnitHasARecordAndOnlyWhatIsVisibleAQuad) {
    // The four quads are a, b, the inline quad and one for U+10400. The spaces, the tags and the
    // direction mark get records but no quads.
    const std::u16string text = u"a <color=#ff0000>b</color>\u200f<quad size=30 width=2/>\U00010400\u3000";
    generator.Populate(text, settings);
    ASSERT_EQ(generator.characters().size(), text.size());
    ASSERT_EQ(generator.quads().size(), 4u);
    std::u16string wide;
    for (size_t i = 0; i < text.size(); ++i) {
        if (generator.characters()[i].width > 0) wide += text[i];
    }
    // An inline quad keeps its width on the '<' of its tag, and a surrogate pair on its first
    // half, here D801. Both spaces have width although nothing is drawn for them.
    EXPECT_EQ(wide, u"a b<\xD801\u3000");
    EXPECT_EQ(generator.quads()[1].color, Color32(Colors::kRed));
    EXPECT_EQ(generator.quads()[2].color, Color32(Colors::kWhite));
    // The width attribute is a factor of the size: 30 * 2 = 60 wide and 30 high.
    EXPECT_EQ(generator.quads()[2].position.size(), Vector2(60, 30));
    EXPECT_GT(generator.quads()[3].uv.width, 0) << "a missing glyph shows the replacement character";
}

TEST_F(TextGeneratorTest, MarkupChangesTheLookAndBadMarkupIsShownAsItStands) {
    EXPECT_GT(WidthOf(u"<b>word</b>"), WidthOf(u"word"));
    EXPECT_NEAR(WidthOf(u"<size=40>word</size>"), 2 * WidthOf(u"word"), 3);
    // A tag without its partner is shown letter by letter, so "<b>a" gives 3 + 1 quads. Where
    // pairs cross, one pair works and the other is shown: 3 + 1 + 4 = 8. An unknown color still
    // counts as markup, leaving only the a.
    const std::pair<std::u16string_view, size_t> quadCounts[] = {{u"<b>a", 4},
                                                                 {u"a</b>", 5},
                                                                 {u"<b><i>a</b></i>", 8},
                                                                 {u"<color=nonsense>a</color>", 1},
                                                                 {u"<<i>a</i>", 2},
                                                                 {u"<quad size=-1 width=nan/>", 1}};
    for (const auto& [text, count] : quadCounts) {
        generator.Populate(text, settings);
        EXPECT_EQ(generator.quads().size(), count) << Strings::ToUtf8(text);
    }
    settings.richText = false;
    generator.Populate(u"<b>a</b>", settings);
    EXPECT_EQ(generator.quads().size(), 8u);
}

TEST_F(TextGeneratorTest, SurvivesHugeTextsAndSenselessSettings) {
    // Each piece is 14 units long and holds a tag without its '>', an ideograph and half a
    // surrogate pair, so the text ends up at 7143 * 14 = 100002 units.
    std::u16string text;
    while (text.size() < 100'000) text += u"<color=word 字\xD800";
    for (const float width : {0.f, 1.f, 300.f, NAN}) {
        settings.area = {0, 0, width, width};
        generator.Populate(text, settings);
        EXPECT_EQ(generator.characters().size(), text.size());
    }
    // The assignment replaces the whole settings, so the NAN area of the loop is gone too. The
    // size asked for has to be held to what a font can draw.
    settings = {.fontSize = 2'000'000'000, .lineSpacing = NAN, .scaleFactor = 0};
    generator.Populate(u"W", settings);
    EXPECT_LE(generator.quads().at(0).position.height, Font::kMaxSize);
}

TEST_F(TextGeneratorTest, TheAtlasGrowsAndIsEmptiedWithANoticeAndKeepsWhatWasLastAskedFor) {
    const Ref<Font> font = Font::Default();
    int notices = 0;
    const Subscription listening =
        Font::textureRebuilt().Subscribe([&](const Ref<Font>& rebuilt) { notices += rebuilt == font; });
    font->RequestCharactersInTexture(u"H", 40);
    // The glyph is copied out, because a rebuild of the atlas gives it new coordinates.
    const GlyphInfo before = *font->GetGlyphInfo({'H', 40});
    EXPECT_EQ(notices, 0);

    font->RequestCharactersInTexture(u"ABCDEFG", 300);
    const GlyphInfo after = *font->GetGlyphInfo({'H', 40});
    // The large letters don't fit into the first texture. One rebuild makes room, and H survives
    // it: its uv is narrower because the texture around it has grown.
    EXPECT_EQ(notices, 1);
    EXPECT_LT(after.uv.width, before.uv.width);
    // The middle of an H is its crossbar, so an opaque sample there shows that the glyph's pixels
    // moved along with its uv. The solid spot has to stay opaque in the same way.
    EXPECT_GT(font->texture()->GetPixelBilinear(after.uv.center().x, after.uv.center().y).a, 0.5f) << "its bar";
    EXPECT_EQ(font->texture()->GetPixelBilinear(font->solidUv().x, font->solidUv().y).a, 1);

    // Ten glyphs of about 450 * 450 pixels take some 2 million, which fits into 2048 * 2048, but
    // thirty take 6 million and don't. Earlier glyphs must therefore go, and the step between
    // requests puts each set into a later frame.
    for (const std::u16string_view text : {u"的是不了在人有我他这", u"中来上大为和国地到以", u"时要就出会可也你对生"}) {
        Step();
        font->RequestCharactersInTexture(text, 450);
        for (const char16_t character : text) EXPECT_TRUE(font->GetGlyphInfo({character, 450}));
    }
    EXPECT_FALSE(font->GetGlyphInfo({'H', 40}));
    EXPECT_EQ(font->texture()->width(), 2048);
}

TEST_F(TextGeneratorTest, AFontFileFallsBackOnTheDefaultFonts) {
    const float usual = WidthOf(u"word");
    settings.font = Create<Font>(File::ReadAllBytes("/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf"));
    EXPECT_NE(WidthOf(u"word"), usual);
    // The ideograph and the Arabic presentation form are found through the default fonts, while
    // 0x10FFFF is no character in Unicode and so is found nowhere.
    for (const char32_t character : {U'字', U'\uFEDF'}) EXPECT_TRUE(settings.font->HasCharacter(character));
    EXPECT_FALSE(settings.font->HasCharacter(0x10FFFF));
    EXPECT_THAT(ErrorOf([] { Create<Font>(ToBytes("no font")); }), HasSubstr("not a scalable font"));
}

TEST(ArabicShapingTest, JoinsAndTurnsLettersButNotNumbers) {
    // The result is in visual order, last letter first. Lam and alef merge into one ligature, so
    // four letters become three, and the final mim stands alone because alef doesn't join to the
    // letter after it.
    EXPECT_EQ(ShapeArabic(u"سلام"), u"\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(ShapeArabic(u"سَلّام"), ShapeArabic(u"سلام"));
    // The vowel mark is kept here, and the two letters still join across it.
    EXPECT_EQ(ShapeArabic(u"بَب", {.showTashkeel = true}), u"\uFE90\u064E\uFE91");
    // The text is turned around but digits keep their order, so only the comma changes sides.
    EXPECT_EQ(ShapeArabic(u"١٢٣،"), u"،١٢٣");
    EXPECT_EQ(ShapeArabic(u"ب 12", {.useHinduNumbers = true}), u"١٢ \uFE8F");
    // Shaping a shaped word must not merge or drop anything more. Only the lengths are compared,
    // not the order of the letters.
    for (const auto word : {u"الله", u"بالإسلام", u"عالم؟"})
        EXPECT_EQ(ShapeArabic(ShapeArabic(word)).size(), ShapeArabic(word).size());
}

}  // namespace
}  // namespace Testing
