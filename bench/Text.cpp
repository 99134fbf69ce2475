/*
 * Checks how the cost of text grows with its length. Parsing compares each kind of text with one
 * 100 times as long, and fitting expresses the search for an ellipsis in full layouts of the same
 * text. The EmojiManager is spawned before either of them runs.
 */
#include "engine/base/Strings.h"
#include "support/Labels.h"
#include "support/Measure.h"
#include "text/RichText.h"
#include "text/TextUtil.h"

using namespace Tavlo;
using namespace Testing;

namespace {

std::string Repeated(std::string_view part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

void MeasureParsing() {
    const Ref<RichText> rich = SpawnLabel({0, 0, 300, 40})->gameObject()->AddComponent<RichText>();
    // The longer text has 100,000 characters, or as many open tags.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"chat", "hi 😀 <href=a>b</href> <color=red>c</color> ", 23},
        {"Arabic", "سلام (abc) 12 ", 72},
        {"unclosed <href=", "<href=", 1000},
        {"unclosed <color=", "<color=", 1000},
        {"<href=a> without its end", "<href=a>", 1000}};
    for (const auto& [name, part, repeats] : cases) {
        const auto parsing = [&](int count, int times) {
            // The text is built here, outside the timed work, and kept in the closure.
            return [&rich, times, text = Repeated(part, count)] {
                for (int i = 0; i < times; ++i) {
                    rich->SetText(text);
                    // Emptying the text makes the next SetText a real change, even though its
                    // content is the same each time.
                    rich->SetText("");
                }
            };
        };
        // The short text is parsed 10 times a round, so the ratio is multiplied by 10. Linear cost
        // gives about 100: 100 units against 10, times 10. Quadratic cost would give 10,000, far
        // above the limit of 150.
        ReportAtMost(fmt::format("parsing 100 times as much {}", name),
                     10 * TimeRatio(parsing(100 * repeats, 1), parsing(repeats, 10)), 150);
    }
}

void MeasureFitting() {
    const Ref<Text> label = SpawnLabel({0, 0, 300, 30});
    const std::string content = Repeated("some words here 字, <quad size=20 width=1/>", 100);  // 2,000 characters
    const std::u16string units = Strings::ToUtf16(content);
    for (const HorizontalWrapMode mode : {HorizontalWrapMode::Overflow, HorizontalWrapMode::Wrap}) {
        label->SetHorizontalOverflow(mode);
        TextSettings whole = label->GetGenerationSettings({0, 0, 300, 30});
        // Lets the baseline lay out all the lines instead of stopping at the bottom of the box.
        whole.verticalOverflow = VerticalWrapMode::Overflow;
        TextGenerator generator;
        int removed = 0;
        // Halving 2,000 characters again and again takes about 11 layouts, while trying every
        // length could take 2,000.
        ReportAtMost(fmt::format("fitting 2,000 characters to one {} line, in layouts",
                                 mode == HorizontalWrapMode::Wrap ? "wrapping" : "overflowing"),
                     TimeRatio([&] { UIUtil::GetTextWithAccurateEllipsis(*label, content, "..", 0, 0, &removed); },
                               [&] { generator.Populate(units, whole); }),
                     20);
    }
}

}  // namespace

int main() {
    Sandbox sandbox;
    Spawn<EmojiManager>();
    MeasureFitting();
    MeasureParsing();
}
