#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/text/Text.h"

namespace Morvex {

struct KeyStroke;

/// A control in which the user types. It shows its contents, caret and selection through a Text, usually a child's.
/// Positions count UTF-16 units.
class InputField : public Selectable, public IPointerClickHandler, public IDragHandler, public IUpdateSelectedHandler {
public:
    /// Which characters may be typed. The last two show as dots and cannot be copied.
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };
    /// The return key submits, but for MultiLineNewline.
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    /// Gets the text, the place and a typed character's code point. Gives the one to insert, or 0 for none.
    using OnValidateInput = Callback<int(const std::string& text, int index, int character)>;

    static void Describe(Fields<InputField>& fields);

    const std::string& text() const { return _text; }
    /// Filtered and cut as typed text is.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    const Ref<Text>& textComponent() const { return _textComponent; }
    void SetTextComponent(const Ref<Text>& text);
    /// Enabled while the field is empty.
    const Ref<Graphic>& placeholder() const { return _placeholder; }
    void SetPlaceholder(const Ref<Graphic>& placeholder);
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type);
    LineType lineType() const { return _lineType; }
    void SetLineType(LineType type);
    bool multiLine() const { return _lineType != LineType::SingleLine; }
    /// 0 is no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    /// Whether it is accepting input.
    bool isFocused() const { return _focused; }
    /// Whether the last editing ended with the escape key, which brings back the text it began with.
    bool wasCanceled() const { return _wasCanceled; }
    void ActivateInputField();
    void DeactivateInputField();

    /// The selection runs from the anchor to the caret.
    int caretPosition() const { return _caret; }
    void SetCaretPosition(int position) { SetSelection(position, position); }
    int selectionAnchorPosition() const { return _anchor; }
    void SetSelection(int anchor, int caret);
    void SelectAll() { SetSelection(0, static_cast<int>(_units.size())); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

    bool readOnly = false;
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};
    float caretWidth = 2;
    float caretBlinkRate = 0.85f;  // blinks a second; 0 keeps it lit

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;
    /// Takes the place of the content type's filter.
    OnValidateInput onValidateInput;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsSet() override;

private:
    void OnLateUpdate() override;

    bool hidesText() const { return _contentType == ContentType::Password || _contentType == ContentType::Pin; }
    int selectionStart() const { return _anchor < _caret ? _anchor : _caret; }
    int selectionEnd() const { return _anchor < _caret ? _caret : _anchor; }

    /// The text with `typed`, as far as it is allowed, in place of [start, end); and the place after it.
    std::pair<std::u16string, int> Replaced(int start, int end, std::string_view typed) const;
    bool Store(std::u16string units);
    void Edit(int start, int end, std::string_view typed);
    void Handle(const KeyStroke& stroke);
    void HandleShortcut(const KeyStroke& stroke);
    std::optional<int> CaretAfter(const KeyStroke& stroke);
    std::optional<int> PositionAt(const PointerEventData& event);

    void UpdateLabel();
    void UpdateView();
    void PlaceKeyboardBeside(const Rect& caret);

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    int _characterLimit = 0;

    std::u16string _units;
    std::string _textBeforeEditing;
    std::u16string _composition;  // shown at the caret, and not yet part of the text
    int _anchor = 0, _caret = 0;
    Vector2 _scroll;
    Rect _keyboardCaret;
    float _blinkStart = 0;
    bool _focused = false;
    bool _wasCanceled = false;
};

}  // namespace Morvex
