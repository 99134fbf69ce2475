/*
 * Keeps the text, selection and focus of a field and shows them through its Text. Positions count
 * in _units, and _text is the same in UTF-8; Store changes both together. Editing needs the field
 * to be selected in the EventSystem and ends through DeactivateInputField. Pointer events place
 * the caret, and OnUpdateSelected feeds key strokes to Handle. UpdateLabel sends changed contents
 * to the Text, while UpdateView, run again on each late update, measures the layout and passes on
 * scrolling, marks and caret.
 */
#include "engine/canvas/text/InputField.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/text/Caret.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("text", &InputField::_text);
    fields.Add("textComponent", &InputField::_textComponent);
    fields.Add("placeholder", &InputField::_placeholder);
    fields.Add("contentType", &InputField::_contentType);
    fields.Add("lineType", &InputField::_lineType);
    fields.Add("characterLimit", &InputField::_characterLimit);
    fields.Add("readOnly", &InputField::readOnly);
    fields.Add("selectionColor", &InputField::selectionColor);
    fields.Add("caretWidth", &InputField::caretWidth);
    fields.Add("caretBlinkRate", &InputField::caretBlinkRate);
}

void InputField::SetText(std::string_view text) {
    // Listeners get a copy, as they may change the field while they read it.
    if (Store(Replaced(0, static_cast<int>(_units.size()), text).first)) onValueChanged.Invoke(std::string(_text));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Store(Replaced(0, static_cast<int>(_units.size()), text).first);
}

bool InputField::Store(std::u16string units) {
    if (units == _units) return false;
    // Judged by the old text: a caret behind "abc" follows to the end of a longer text, while
    // another keeps its place as far as the new length allows.
    const bool caretAtEnd = _anchor == _caret && _caret == std::ssize(_units);
    _units = std::move(units);
    _text = Strings::ToUtf8(_units);
    caretAtEnd ? SetCaretPosition(static_cast<int>(_units.size())) : SetSelection(_anchor, _caret);
    // Comes after the caret has been brought into range, since UpdateLabel inserts the composition
    // there.
    UpdateLabel();
    return true;
}

void InputField::SetTextComponent(const Ref<Text>& text) {
    if (_textComponent) _textComponent->SetEditView(std::nullopt);
    _textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(const Ref<Graphic>& placeholder) {
    _placeholder = placeholder;
    UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    UpdateLabel();
}

void InputField::SetLineType(LineType type) {
    _lineType = type;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    // The text passes the filter again and loses its end: a limit of 4 leaves "abcd" of "abcdef".
    if (_characterLimit > 0 && std::ssize(_units) > _characterLimit) SetText(std::string(_text));
}

void InputField::SetSelection(int anchor, int caret) {
    const auto usable = [&](int position) {
        position = Math::Clamp(position, 0, static_cast<int>(_units.size()));
        // Never between the halves of a surrogate pair: with one at units 1 and 2, position 2
        // becomes 1.
        return position > 0 && Unicode::IsHighSurrogate(_units[position - 1]) ? position - 1 : position;
    };
    _anchor = usable(anchor);
    _caret = usable(caret);
    // Starts the blink afresh, so the caret is lit right after it moves.
    _blinkStart = Time::unscaledTime();
}

void InputField::ActivateInputField() {
    if (_focused || !IsActive() || !IsInteractable()) return;
    if (EventSystem::currentSelectedGameObject() != gameObject()) {
        Select();  // which comes back here, once the field that had the keyboard has let go of it
        return;
    }
    _focused = true;
    _wasCanceled = false;
    _textBeforeEditing = _text;
    SetCaretPosition(static_cast<int>(_units.size()));
    if (!readOnly) TouchScreenKeyboard::Open(_keyboardCaret);
}

void InputField::DeactivateInputField() {
    // Clearing the flag first makes further calls do nothing, such as one from OnDeselect or from
    // a listener, so onEndEdit is sent once for each editing.
    if (!std::exchange(_focused, false)) return;
    TouchScreenKeyboard::Close();
    _composition.clear();
    _anchor = _caret;
    UpdateLabel();
    onEndEdit.Invoke(std::string(_text));
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) return;
    ActivateInputField();
    // Must follow the activation, which puts the caret at the end.
    if (const auto position = PositionAt(event)) SetCaretPosition(*position);
}

void InputField::OnPointerClick(PointerEventData& event) {
    if (_focused && Accepts(event) && event.clickCount == 2 && !event.dragging) SelectAll();
}

void InputField::OnDrag(PointerEventData& event) {
    if (!Accepts(event)) return;
    if (const auto position = PositionAt(event)) SetSelection(_anchor, *position);
}

std::optional<int> InputField::PositionAt(const PointerEventData& event) {
    // During a composition the label holds units that _units lacks, so its positions would not
    // match.
    if (!_focused || !_textComponent || !_composition.empty()) return std::nullopt;
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *_textComponent->rectTransform(), event.position, event.pressEventCamera());
    if (!point) return std::nullopt;
    return Caret::PositionAt(_textComponent->Generate(), _units, *point - _scroll);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnUpdateSelected() {
    for (const KeyStroke& stroke : Input::keyStrokes()) {
        // Tested for each stroke, since Return or Escape may end the editing midway.
        if (_focused) Handle(stroke);
    }
    if (!_focused) return;
    // A keyboard that has gone away ends the editing. A read-only field opens none, so it is not
    // judged by that.
    if (!IsInteractable() || (!readOnly && !TouchScreenKeyboard::visible())) return DeactivateInputField();
    if (Change(_composition, Strings::ToUtf16(Input::compositionString()))) UpdateLabel();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnFieldsSet() {
    Selectable::OnFieldsSet();
    // The fields are set without Store, so the UTF-16 form must be derived here.
    _units = Strings::ToUtf16(_text);
}

void InputField::OnLateUpdate() { UpdateView(); }

void InputField::UpdateLabel() {
    std::u16string shown = std::u16string(_units).insert(_caret, _composition);
    // One dot for each unit, so positions in the layout still fit _units.
    if (hidesText()) shown.assign(shown.size(), u'•');
    if (_textComponent) _textComponent->SetText(Strings::ToUtf8(shown));
    UpdateView();
    if (_placeholder) _placeholder->SetEnabled(shown.empty());
}

void InputField::UpdateView() {
    if (!_textComponent) return;
    const Ref<Text> label = _textComponent;
    TextEditView view{.multiLine = multiLine()};
    // The line type goes to the label before Generate, so that the caret is measured in the layout
    // it will have.
    if (!label->editView() || label->editView()->multiLine != view.multiLine) label->SetEditView(view);
    if (!label || !label->IsActive()) return;

    const TextGenerator& generator = label->Generate();
    const int composed = static_cast<int>(_composition.size());
    // While composing, the caret stands behind the composition. Without focus, position 0 scrolls
    // back to the start.
    Rect caret = Caret::RectAt(generator, _focused ? _caret + composed : 0);
    Rect content = Caret::ContentRect(generator);
    caret.width = _focused ? caretWidth : 0;
    content.width += caret.width;
    _scroll = Caret::ScrollTo(_scroll, caret, content, label->GetPixelAdjustedRect());
    // Several lines scroll up and down, a single one sideways.
    _scroll[multiLine() ? 0 : 1] = 0;
    view.scroll = _scroll;

    if (_focused) {
        for (const Rect& area : composed > 0 ? Caret::Cover(generator, _caret, _caret + composed)
                                             : Caret::Cover(generator, selectionStart(), selectionEnd())) {
            view.marks.push_back({area, selectionColor});
        }
        // At 0.85 blinks a second, one lasts about 1.18 seconds and is lit for its first half. A
        // rate of 0 stays at phase 0, which is lit.
        const bool lit = Math::Repeat((Time::unscaledTime() - _blinkStart) * caretBlinkRate, 1) < 0.5f;
        if (_anchor == _caret && lit) view.marks.push_back({caret, label->color()});
        PlaceKeyboardBeside(Rect::FromMinMax(caret.min() + _scroll, caret.max() + _scroll));
    }
    label->SetEditView(std::move(view));
}

void InputField::PlaceKeyboardBeside(const Rect& caret) {
    const Ref<Canvas> canvas = _textComponent->canvas();
    if (!canvas || !TouchScreenKeyboard::visible()) return;
    const auto onScreen = [&](Vector2 point) {
        return RectTransformUtility::WorldToScreenPoint(canvas->worldCamera(),
                                                        _textComponent->transform()->TransformPoint({point, 0}));
    };
    // This runs on every view update, so the keyboard is told only when the caret's place on the
    // screen has changed.
    if (Change(_keyboardCaret, Rect::FromMinMax(onScreen(caret.min()), onScreen(caret.max()))))
        TouchScreenKeyboard::Open(_keyboardCaret);
}

}  // namespace Morvex
