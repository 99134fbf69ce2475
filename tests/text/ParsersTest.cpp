/*
 * Checks the text parsers as plain functions, without a fixture. Small tables pin down the edge
 * cases. Where a table would not reach far enough, the result is compared with an independent
 * source: the system's Unicode emoji list for the tags, and std::regex for the link pattern.
 */
#include <random>
#include <regex>

#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/ArabicShaping.h"
#include "support/EngineTest.h"
#include "text/ArabicTextParser.h"
#include "text/EmojiParser.h"
#include "text/Patterns.h"
#include "text/TextUtil.h"

namespace Testing {
namespace {

using namespace Tavlo;

TEST(EmojiParserTest, WritesEachSequenceAsItsTag) {
    // The number is the greatest length of the result, tags included, and 0 sets no limit.
    // `Hi<emoji=1f600/>` has 2 + 14 = 16 units, so a limit of 16 drops just the "!", while 10
    // drops the whole tag and leaves no part of it.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Hi😀", 0, "Hi<emoji=1f600/>"},
        {"Hi😀!", 16, "Hi<emoji=1f600/>"},
        {"Hi😀!", 10, "Hi"},
        {"abcd", 3, "abc"},
        {"👍🏻\uFE0F", 0, "<emoji=1f44d-1f3fb-fe0f/>"},
        {"❤\uFE0F", 0, "<emoji=2764/>"},
        {"🇫🇷🇫", 0, "<emoji=1f1eb-1f1f7/><emoji=1f1eb/>"},
        {"1\uFE0F\u20E3 1\u20E3", 0, "<emoji=0031-fe0f-20e3/> 1\u20E3"},
        {"👨\u200D👩\u200D👧", 0, "<emoji=1f468-200d-1f469-200d-1f467/>"},
        {"👨\u200Dx", 0, "<emoji=1f468-200d/>x"},
        {"❤\uFE0F\u200D🔥", 0, "<emoji=2764-fe0f-200d/><emoji=1f525/>"},
        {"+¥©🏻", 0, "+¥<emoji=00a9-1f3fb/>"},
        {"🏻🏻", 0, "<emoji=1f3fb/><emoji=1f3fb/>"},
    };
    for (const auto& [text, maxLength, tagged] : cases) EXPECT_EQ(UIUtil::EmojiToRichText(text, maxLength), tagged);
    // Half a surrogate pair must pass unchanged. It is given as UTF-16 because valid UTF-8 cannot
    // hold it.
    EXPECT_EQ(EmojiParser::ToRichText(u"a\xD83Dz"), u"a\xD83Dz");
}

TEST(EmojiParserTest, LosesNoCodePointOfAnyUnicodeEmojiButALoneSelector) {
    const std::string list = File::ReadAllText("/usr/share/unicode/emoji/emoji-test.txt");
    int count = 0;
    for (const std::string_view line : Strings::SplitLines(list)) {
        if (line.empty() || line[0] == '#') continue;
        // The code points stand before the semicolon, and the emoji itself is the first word after
        // the "#".
        const std::string expected = Strings::ToLower(Strings::Trim(line.substr(0, line.find(';'))));
        const std::u16string tagged =
            EmojiParser::ToRichText(Strings::ToUtf16(Strings::Split(line.substr(line.find('#')), ' ')[1]));
        std::string found;
        for (size_t i = 0; i < tagged.size(); ++i) {
            // A tag yields what lies between `<emoji=`, which is 7 units long, and `/>`: in
            // `<emoji=1f600/>` at 0 the end is 12, so 5 units are taken. A plain unit yields its
            // own code in four hex digits.
            const size_t end = tagged[i] == '<' ? tagged.find(u"/>", i) : i;
            found +=
                (end == i ? fmt::format("{:04x}", +tagged[i]) : Strings::ToUtf8(tagged.substr(i + 7, end - i - 7))) +
                " ";
            // After a tag this stops on its ">", and the loop's own step passes it.
            i = end + (end != i);
        }
        found = Strings::ReplaceAll(Strings::Trim(found), "-", " ");
        // The selector goes only where it is the second of a tag's two elements, which is at an emoji's end.
        EXPECT_TRUE(found == expected || found + " fe0f" == expected) << line;
        ++count;
    }
    // Without this, a list with no usable lines would pass with nothing checked.
    EXPECT_GT(count, 4000);
}

TEST(PatternsTest, FindWhatTheRegularExpressionFinds) {
    const std::regex expression("<href=(.+?)>(.+?)</href>");
    // The parts hold whole, broken and nested tags, and a line break, which the expression's dot
    // does not match. The fixed seed gives the same texts on each run.
    const char* const parts[] = {"<href=", ">", "</href>", "a", "\n", "<", "<href=a>"};
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += parts[random() % std::size(parts)];
        const std::u16string units = Strings::ToUtf16(text);
        const std::u16string replaced =
            Patterns::Replace(units, Patterns::Hrefs(units), [](std::u16string& out, const auto& match) {
                out.append(u"[").append(match.first).append(u"|").append(match.second).append(u"]");
            });
        ASSERT_EQ(Strings::ToUtf8(replaced), std::regex_replace(text, expression, "[$1|$2]")) << text;
    }
}

TEST(ArabicTextParserTest, CutsWordsRunsAndSymbols) {
    // Writes "W" for an Arabic word and the display text for other pieces, each with its count of
    // characters that draw something.
    const auto pieces = [](std::u16string_view text) {
        const ArabicTextParser parser(text);
        std::string described;
        for (const ArabicTextPiece& piece : parser.GetPieces()) {
            const bool isWord = piece.kind == ArabicTextPiece::Kind::ArabicWord;
            described +=
                fmt::format("{}:{}|", isWord ? "W" : Strings::ToUtf8(piece.displayText), piece.drawableCharCount);
        }
        return described;
    };
    // Eight characters, but the space draws nothing, so 7.
    EXPECT_EQ(pieces(u"abc, def"), "abc, def:7|");
    // The word has four letters and counts 3, because lam and alef join into one glyph.
    EXPECT_EQ(pieces(u"سلام abc!"), "W:3| :0|abc:3|!:1|");
    // The bracket next to the Arabic word becomes a piece of its own and is mirrored, while the
    // one inside "abc (def" stays as it is.
    EXPECT_EQ(pieces(u"abc (def) نص"), "abc (def:7|(:1| :0|W:2|");
    EXPECT_EQ(pieces(u"\na\nb[نص١٢،"), "\na\nb:2|]:1|W:5|");
    EXPECT_EQ(ArabicTextParser(u"نص {x").MakeDisplayText(), ShapeArabic(u"نص") + u" }x");
    // The emoji selector U+FE0F is enough for a yes, so a yes does not prove that there are Arabic
    // letters.
    EXPECT_TRUE(ArabicTextUtil::HasArabic(u"a\uFE0F"));
}

}  // namespace
}  // namespace Testing
