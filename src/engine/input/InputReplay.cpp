/*
 * Turns the text of an input replay into events ordered by frame. A line that is neither blank nor
 * a comment holds a frame number, the kind of event and its arguments. One Words cursor is passed
 * down through the readers, and each takes its own words off the front. They throw an Error
 * without knowing where they are; ParseInputReplay catches it and throws it again with the line
 * number.
 */
#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/input/InputEvent.h"

namespace Morvex {
namespace {

/// Takes a line apart from the left.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    // Gives an empty view once the line is used up, so a missing word fails in whichever reader
    // asked for it.
    std::string_view Next() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
        // Drops just the one blank that ended the word, so TakeRest keeps further ones: "5 text
        // hi" types " hi".
        _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
        return word;
    }

    int NextCount(std::string_view what) {
        const std::optional<int> count = Strings::ParseInt(Next());
        if (!count || *count < 0) throw Error("expected {}", what);
        return *count;
    }

    float NextNumber() {
        const std::optional<float> number = Strings::ParseFloat(Next());
        if (!number || !std::isfinite(*number)) throw Error("expected a number");
        return *number;
    }

    // Braces evaluate from left to right, so x is read before y.
    Vector2 NextVector() { return {NextNumber(), NextNumber()}; }
    std::string_view TakeRest() { return std::exchange(_rest, {}); }

private:
    static constexpr std::string_view kBlanks = " \t";

    std::string_view _rest;
};

KeyEvent ReadKey(Words& words) {
    const std::string_view name = words.Next();
    const std::optional<KeyCode> key = ParseKey(name);
    if (!key) throw Error("there is no key \"{}\"", name);
    const std::string_view action = words.Next();
    if (action != "down" && action != "up") throw Error("expected down or up");
    return {*key, action == "down"};
}

InputEvent ReadEvent(Words& words) {
    const auto finger = [&](PointerAction action) {
        return FingerEvent{action, words.NextCount("the number of a finger"), words.NextVector()};
    };
    const std::string_view kind = words.Next();
    if (kind == "down") return finger(PointerAction::Down);
    if (kind == "move") return finger(PointerAction::Move);
    if (kind == "up") return finger(PointerAction::Up);
    if (kind == "key") return ReadKey(words);
    if (kind == "text") return TextEvent{std::string(words.TakeRest())};
    if (kind == "wheel") return WheelEvent{words.NextVector()};
    if (kind == "keyboard") return KeyboardHeightEvent{words.NextNumber()};
    throw Error("there is no event \"{}\"", kind);
}

}  // namespace

std::vector<ReplayedEvent> ParseInputReplay(std::string_view text) {
    std::vector<ReplayedEvent> events;
    for (int number = 0; const std::string_view line : Strings::SplitLines(text)) {
        ++number;
        const std::string_view trimmed = Strings::Trim(line);
        if (trimmed.empty() || trimmed.starts_with('#')) continue;
        try {
            // Takes the untrimmed line, so blanks at the end of a typed text survive.
            Words words(line);
            events.push_back({words.NextCount("the number of a frame"), ReadEvent(words)});
            if (!words.Next().empty()) throw Error("it goes on after the event");
        } catch (const Error& error) {
            throw Error("line {} of the input replay: {}", number, error.what());
        }
    }
    // Stable, so events of one frame keep the order of their lines: frames 7, 3, 7 become 3, 7, 7
    // with the first 7 still ahead.
    std::ranges::stable_sort(events, {}, &ReplayedEvent::frame);
    return events;
}

}  // namespace Morvex
