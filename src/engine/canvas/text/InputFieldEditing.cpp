// What keys and typed text do to an input field.

#include "engine/base/Strings.h"
#include "engine/canvas/text/Caret.h"
#include "engine/canvas/text/InputField.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace Morvex {
namespace {

using ContentType = InputField::ContentType;

/// Whether `character` may stand between `before` and `after`.
bool Allows(ContentType type, std::u16string_view before, char32_t character, std::u16string_view after) {
    const bool digit = character >= '0' && character <= '9';
    const bool alphanumeric = digit || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    const auto isFirst = [&](char16_t sign) {
        return character == sign && before.rfind(sign) == before.npos && after.find(sign) == after.npos;
    };
    switch (type) {
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            // Nothing goes in front of a minus: a 3 typed at the start of "-5" is refused.
            if (before.empty() && after.starts_with(u'-')) return false;
            return digit || (character == '-' && before.empty()) ||
                   (type == ContentType::DecimalNumber && isFirst(u'.'));
        case ContentType::Alphanumeric: return alphanumeric;
        case ContentType::EmailAddress:
            return alphanumeric || isFirst(u'@') ||
                   std::u32string_view(U".!#$%&'*+-/=?^_`{|}~").find(character) != std::u32string_view::npos;
        case ContentType::Pin: return digit;
        default: return true;
    }
}

/// The next start of a word in that direction.
size_t WordBoundary(std::u16string_view text, size_t position, bool forward) {
    // Takes at least one step, then goes on until a break is possible. From 2 in "ab\ncd", forward
    // gives 3, just behind the line break. The bounds are tested first, which keeps both indexes
    // inside the text.
    do position = forward ? Unicode::NextBoundary(text, position) : Unicode::PreviousBoundary(text, position);
    while (position > 0 && position < text.size() && !Unicode::CanBreakBetween(text[position - 1], text[position]) &&
           text[position - 1] != '\n');
    return position;
}

}  // namespace

// Adds each accepted character to `before` while `after` stays fixed, so the final length of
// `before` is the new caret. It needs 0 <= start <= end <= size. Nothing is stored here; the
// callers hand the result to Store.
std::pair<std::u16string, int> InputField::Replaced(int start, int end, std::string_view typed) const {
    // Copies, since the validation may change the field.
    std::u16string before = _units.substr(0, start);
    const std::u16string after = _units.substr(end);
    const std::u16string units = Strings::ToUtf16(typed);
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = Unicode::CharacterAt(units, i);
        if (character > 0xFFFF) ++i;
        // Other control characters vanish: a pasted "\r\n" leaves one "\n" in a multi-line field
        // and nothing in a single-line one.
        if (character < ' ' && !(multiLine() && (character == '\n' || character == '\t'))) continue;
        if (onValidateInput) {
            // The callback sees the text as built so far, without the replaced part, and its
            // answer does not pass through Allows.
            character = onValidateInput(Strings::ToUtf8(before + after), static_cast<int>(before.size()), character);
        } else if (!Allows(_contentType, before, character, after)) {
            continue;
        }
        const std::u16string accepted = character == 0 ? u"" : Unicode::ToUnits(character);
        // Counts UTF-16 units. With a limit of 5, "xyz" typed in the middle of "abcd" gives
        // "abxcd" and caret 3. Stopping at the first character that does not fit keeps later,
        // shorter ones from slipping in.
        if (_characterLimit > 0 &&
            before.size() + accepted.size() + after.size() > static_cast<size_t>(_characterLimit))
            break;
        before += accepted;
    }
    return {before + after, static_cast<int>(before.size())};
}

void InputField::Edit(int start, int end, std::string_view typed) {
    if (readOnly) return;
    auto [units, caret] = Replaced(start, end, typed);
    if (caret == start && !typed.empty()) return;  // what is refused leaves the selection alone
    // Store comes first, as the caret is limited to the stored text. Listeners are told last, so
    // they find the caret in its new place.
    const bool changed = Store(std::move(units));
    SetCaretPosition(caret);
    if (changed) onValueChanged.Invoke(std::string(_text));
}

void InputField::Handle(const KeyStroke& stroke) {
    if (!stroke.text.empty()) return Edit(selectionStart(), selectionEnd(), stroke.text);
    if (!_composition.empty()) return;  // the keys are the input method's
    if (const auto caret = CaretAfter(stroke)) return SetSelection(stroke.shift ? _anchor : *caret, *caret);

    const bool selecting = _anchor != _caret;
    switch (stroke.key) {
        case KeyCode::Backspace:
            // Without a selection, selectionEnd() is the caret, so the one character before it
            // goes.
            return Edit(selecting ? selectionStart() : static_cast<int>(Unicode::PreviousBoundary(_units, _caret)),
                        selectionEnd(), "");
        case KeyCode::Delete:
            return Edit(selectionStart(),
                        selecting ? selectionEnd() : static_cast<int>(Unicode::NextBoundary(_units, _caret)), "");
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (_lineType == LineType::MultiLineNewline) return Edit(selectionStart(), selectionEnd(), "\n");
            onSubmit.Invoke(std::string(_text));
            return DeactivateInputField();
        case KeyCode::Escape:
            // Set before the events, so their listeners can tell a cancel from a normal end. The
            // old text goes straight to Store, past filter and limit, and so returns unchanged.
            _wasCanceled = true;
            if (Store(Strings::ToUtf16(_textBeforeEditing))) onValueChanged.Invoke(std::string(_text));
            return DeactivateInputField();
        default:
            // Control with Alt is how some keyboards report AltGr, which types characters.
            if (stroke.control && !stroke.alt) HandleShortcut(stroke);
    }
}

void InputField::HandleShortcut(const KeyStroke& stroke) {
    if (stroke.key == KeyCode::A) SelectAll();
    // An empty clipboard has to be ignored, since Edit takes an empty string as a deletion.
    if (stroke.key == KeyCode::V && !Clipboard::text().empty())
        Edit(selectionStart(), selectionEnd(), Clipboard::text());
    if ((stroke.key == KeyCode::C || stroke.key == KeyCode::X) && _anchor != _caret && !hidesText()) {
        Clipboard::SetText(Strings::ToUtf8(_units.substr(selectionStart(), selectionEnd() - selectionStart())));
        if (stroke.key == KeyCode::X) Edit(selectionStart(), selectionEnd(), "");
    }
}

std::optional<int> InputField::CaretAfter(const KeyStroke& stroke) {
    // Null for a single line and while Control is held. Up and Home then go to the start of the
    // text, Down and End to its end.
    const TextGenerator* generator =
        multiLine() && _textComponent && !stroke.control ? &_textComponent->Generate() : nullptr;
    const int end = static_cast<int>(_units.size());
    switch (stroke.key) {
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow: {
            // In right-to-left text the left arrow goes forward. Hidden text shows as dots, so
            // there the arrows keep their plain meaning.
            const bool forward =
                (stroke.key == KeyCode::RightArrow) != (!hidesText() && Unicode::IsRightToLeft(_units));
            if (_anchor != _caret && !stroke.shift) return forward ? selectionEnd() : selectionStart();
            // Hidden text jumps to its ends, as stops at words would tell where they begin.
            if (stroke.control) return hidesText() ? (forward ? end : 0) : WordBoundary(_units, _caret, forward);
            return forward ? Unicode::NextBoundary(_units, _caret) : Unicode::PreviousBoundary(_units, _caret);
        }
        case KeyCode::UpArrow:
        case KeyCode::DownArrow: {
            const bool down = stroke.key == KeyCode::DownArrow;
            const size_t target = generator ? generator->LineOf(_caret) + (down ? 1 : -1) : 0;
            if (!generator || target >= generator->lines().size()) return down ? end : 0;
            // Keeps the x of the present caret. The baseline lies within the target line, so
            // PositionAt picks that line.
            return Caret::PositionAt(*generator, _units,
                                     {Caret::RectAt(*generator, _caret).x, generator->lines()[target].baseline});
        }
        case KeyCode::Home: return generator ? generator->lines()[generator->LineOf(_caret)].start : 0;
        case KeyCode::End: return generator ? Caret::EndOfLine(*generator, _caret) : end;
        default: return std::nullopt;
    }
}

}  // namespace Morvex
