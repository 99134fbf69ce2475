/*
 * Keeps three flags, for pointer inside, pointer down and selected, and turns them with the
 * interactable state into one look on the target graphic. Event handlers change a flag through
 * Note, which calls ShowState; that picks the look by priority and applies it as a tint or a
 * sprite. Whatever decides where or how the look is shown must be changed between ClearLook and
 * ShowState, so that nothing of the old look stays behind.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Add("normalColor", &ColorBlock::normalColor);
    fields.Add("highlightedColor", &ColorBlock::highlightedColor);
    fields.Add("pressedColor", &ColorBlock::pressedColor);
    fields.Add("selectedColor", &ColorBlock::selectedColor);
    fields.Add("disabledColor", &ColorBlock::disabledColor);
    fields.Add("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(Fields<SpriteState>& fields) {
    fields.Add("highlightedSprite", &SpriteState::highlightedSprite);
    fields.Add("pressedSprite", &SpriteState::pressedSprite);
    fields.Add("selectedSprite", &SpriteState::selectedSprite);
    fields.Add("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::_interactable);
    fields.Add("targetGraphic", &Selectable::_targetGraphic);
    fields.Add("transition", &Selectable::_transition);
    fields.Add("colors", &Selectable::_colors);
    fields.Add("spriteState", &Selectable::_spriteState);
}

void Selectable::SetInteractable(bool interactable) {
    if (!Change(_interactable, interactable)) return;
    // A control that can't be used gives up the selection. The flag is already changed here, so
    // any redraw this causes sees the disabled state.
    if (!interactable && EventSystem::currentSelectedGameObject() == gameObject()) {
        EventSystem::SetSelectedGameObject(nullptr);
    }
    ShowState(_colors.fadeDuration);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllAllow(*transform(), &CanvasGroup::interactable);
}

// The fallback is looked up on each call and not stored, so a graphic added later is found.
Ref<Graphic> Selectable::targetGraphic() const { return _targetGraphic ? _targetGraphic : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic) {
    // Has to run while _targetGraphic is still the old one, or that graphic would keep the tint or
    // sprite.
    ClearLook();
    _targetGraphic = graphic;
    ShowState(0);
}

void Selectable::SetTransition(Transition transition) {
    // ShowLook undoes just what the current transition applies, so this comes before the change.
    ClearLook();
    _transition = transition;
    ShowState(0);
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (Change(_colors, colors)) ShowState(0);
}

void Selectable::SetSpriteState(const SpriteState& sprites) {
    if (Change(_spriteState, sprites)) ShowState(0);
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Noted even when not interactable: if the control is enabled during the press, it shows as
    // pressed.
    Note(_pointerDown, true);
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.button == PointerEventData::InputButton::Left) Note(_pointerDown, false);
}

void Selectable::OnPointerEnter(PointerEventData&) { Note(_pointerInside, true); }
void Selectable::OnPointerExit(PointerEventData&) { Note(_pointerInside, false); }
void Selectable::OnSelect() { Note(_selected, true); }
void Selectable::OnDeselect() { Note(_selected, false); }

void Selectable::OnEnable() {
    // The selection may have changed while this was disabled, so the event system is asked.
    _selected = EventSystem::currentSelectedGameObject() == gameObject();
    ShowState(0);
}

void Selectable::OnDisable() {
    // Set directly and not through Note, which would start a fade; the matching exit or release
    // may not arrive while disabled.
    _pointerInside = _pointerDown = _selected = false;
    ClearLook();
}

bool Selectable::Accepts(const PointerEventData& event) const {
    return event.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable();
}

void Selectable::Note(bool& flag, bool value) {
    // A repeated event leaves the flag as it is and so does not restart the fade.
    if (Change(flag, value)) ShowState(_colors.fadeDuration);
}

std::pair<Color, Ref<Sprite>> Selectable::CurrentLook() const {
    // The order is the priority: a control that is both selected and under the pointer shows the
    // selected look, and one held down stays pressed even after the pointer leaves it.
    if (!IsInteractable()) return {_colors.disabledColor, _spriteState.disabledSprite};
    if (_pointerDown) return {_colors.pressedColor, _spriteState.pressedSprite};
    if (_selected) return {_colors.selectedColor, _spriteState.selectedSprite};
    if (_pointerInside) return {_colors.highlightedColor, _spriteState.highlightedSprite};
    return {_colors.normalColor, nullptr};
}

void Selectable::ShowState(float duration) {
    if (!IsActive()) return;
    const auto [tint, sprite] = CurrentLook();
    ShowLook(tint, sprite, duration);
}

void Selectable::ShowLook(Color tint, const Ref<Sprite>& sprite, float duration) {
    const Ref<Graphic> graphic = targetGraphic();
    if (graphic && _transition == Transition::ColorTint) graphic->CrossFadeColor(tint, duration);
    // A sprite swap needs an Image and happens at once; the duration matters to the tint alone.
    if (const auto image = graphic.As<Image>(); image && _transition == Transition::SpriteSwap) {
        image->SetOverrideSprite(sprite);
    }
}

void Selectable::ClearLook() { ShowLook(Colors::kWhite, nullptr, 0); }

}  // namespace Morvex
