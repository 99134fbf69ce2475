/*
 * Keeps the look of a control in step with its state by polling it each frame. ButtonEx and
 * ToggleEx remember the state they last applied, and swap image and text style through Dress when
 * the control's state differs from it. UIClickAnim splits the work: the pointer handlers only
 * choose a target scale, and OnUpdate eases the object towards it while the control is
 * interactable.
 */
#include "ui/controls/ControlLooks.h"

#include "engine/base/Time.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "loading/AsyncImage.h"
#include "text/TextStyle.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// Multiplied by the frame time, this gives the share of the remaining distance covered in a frame:
// at 1/60 s that is 20/60, so a swell from 1 to 1.02 first reaches about 1.0067.
constexpr float kScaleRate = 20;  // per second
constexpr float kScaleSnap = 0.001f;

// Fills the caller's own field on first use and returns a reference to it, so a caller that has
// tested the result may go on to use the field directly. While nothing is found, the lookup is
// repeated on each call.
template <class T>
const Ref<T>& Sibling(const Component& owner, Ref<T>& kept) {
    if (!kept) kept = owner.GetComponent<T>();
    return kept;
}

// Either part may be missing, so a control with just an image or just a text can be dressed too.
void Dress(const Ref<AsyncImage>& image, const std::string& imageId, const Ref<TextStyle>& text, int style) {
    if (image) image->SetImageId(imageId);
    if (text) text->SetId(style);
}

}  // namespace

void ButtonEx::Describe(Fields<ButtonEx>& fields) {
    fields.Add("_selectable", &ButtonEx::_selectable);
    fields.Add("_asyncImage", &ButtonEx::_asyncImage);
    fields.Add("_onImageId", &ButtonEx::_onImageId);
    fields.Add("_offImageId", &ButtonEx::_offImageId);
    fields.Add("_selectableText", &ButtonEx::_selectableText);
    fields.Add("_enableStyle", &ButtonEx::_enableStyle);
    fields.Add("_disableStyle", &ButtonEx::_disableStyle);
}

const Ref<Selectable>& ButtonEx::selectable() { return Sibling(*this, _selectable); }
const Ref<AsyncImage>& ButtonEx::asyncImage() { return Sibling(*this, _asyncImage); }

const Ref<TextStyle>& ButtonEx::selectableText() {
    if (!_selectableText) _selectableText = GetComponentInChildren<TextStyle>();
    return _selectableText;
}

// Dresses without comparing, because _interactable starts as false and may not match what is on
// display yet.
void ButtonEx::OnEnable() {
    if (selectable()) OnInteractableChanged();
}

void ButtonEx::OnUpdate() {
    if (selectable() && _selectable->interactable() != _interactable) OnInteractableChanged();
}

// Reads _selectable unchecked, so callers must have had a non-null result from selectable() first.
void ButtonEx::OnInteractableChanged() {
    _interactable = _selectable->interactable();
    Dress(asyncImage(), _interactable ? _onImageId : _offImageId, selectableText(),
          _interactable ? _enableStyle : _disableStyle);
}

void ToggleEx::Describe(Fields<ToggleEx>& fields) {
    fields.Add("_toggle", &ToggleEx::_toggle);
    fields.Add("_asyncImage", &ToggleEx::_asyncImage);
    fields.Add("_onImageId", &ToggleEx::_onImageId);
    fields.Add("_offImageId", &ToggleEx::_offImageId);
    fields.Add("_toggleText", &ToggleEx::_toggleText);
    fields.Add("_onStyle", &ToggleEx::_onStyle);
    fields.Add("_offStyle", &ToggleEx::_offStyle);
}

const Ref<Toggle>& ToggleEx::toggle() { return Sibling(*this, _toggle); }

void ToggleEx::OnEnable() {
    if (toggle()) OnToggleValueChanged();
}

void ToggleEx::OnUpdate() {
    if (toggle() && _toggle->isOn() != _isOn) OnToggleValueChanged();
}

void ToggleEx::OnToggleValueChanged() {
    _isOn = _toggle->isOn();
    // Unlike in ButtonEx, the image and the text are not looked up here; one that is left unset is
    // skipped by Dress.
    Dress(_asyncImage, _isOn ? _onImageId : _offImageId, _toggleText, _isOn ? _onStyle : _offStyle);
}

void UIClickAnim::Describe(Fields<UIClickAnim>& fields) {
    fields.Add("_selectable", &UIClickAnim::_selectable);
    fields.Add("_startScale", &UIClickAnim::_startScale);
    fields.Add("_maxClickScale", &UIClickAnim::_maxClickScale);
}

const Ref<Selectable>& UIClickAnim::selectable() { return Sibling(*this, _selectable); }

void UIClickAnim::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _targetScale = _maxClickScale;
}

void UIClickAnim::OnPointerUp(PointerEventData&) {
    if (IsInteractable()) _targetScale = _startScale;
}

void UIClickAnim::OnUpdate() {
    // At rest the transform is left alone, so the scale is not rewritten every frame.
    if (std::abs(_targetScale - _curScale) < kScaleSnap || !IsInteractable()) return;
    _curScale = Math::Lerp(_curScale, _targetScale, Time::deltaTime() * kScaleRate);
    // Easing by a share of the distance would only creep towards the target, so the last 0.001 is
    // jumped. The exact match then makes the test above end the animation.
    if (std::abs(_targetScale - _curScale) <= kScaleSnap) _curScale = _targetScale;
    transform()->SetLocalScale(Vector3(_curScale));
}

bool UIClickAnim::IsInteractable() { return selectable() && _selectable->interactable(); }

// Sets both scales together so that OnUpdate has nothing left to ease. On disable this undoes a
// press that was cut short; on start it replaces the default of 1 with the described _startScale.
void UIClickAnim::Rest() {
    _curScale = _targetScale = _startScale;
    transform()->SetLocalScale(Vector3(_startScale));
}

}  // namespace Tavlo
