#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/input/EventHandlers.h"

namespace Morvex {

class Sprite;

/// The tint of a control in each of its states.
struct ColorBlock {
    static void Describe(Fields<ColorBlock>& fields);
    bool operator==(const ColorBlock&) const = default;

    Color normalColor = Colors::kWhite;
    Color highlightedColor{0.95f, 0.95f, 0.95f};
    Color pressedColor{0.75f, 0.75f, 0.75f};
    Color selectedColor = Colors::kWhite;
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};
    float fadeDuration = 0.1f;  // seconds
};

/// The sprites that take the place of a control's own; none leaves it.
struct SpriteState {
    static void Describe(Fields<SpriteState>& fields);
    bool operator==(const SpriteState&) const = default;

    Ref<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

/// The base of all controls: follows the pointer and the selection, and shows the state on a graphic.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    static void Describe(Fields<Selectable>& fields);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The flag, and that of every canvas group above.
    bool IsInteractable() const;

    /// The graphic on this object unless another is set.
    Ref<Graphic> targetGraphic() const;
    void SetTargetGraphic(const Ref<Graphic>& graphic);
    Transition transition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& sprites);

    /// Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { ShowState(0); }
    void OnCanvasGroupChanged() override { ShowState(_colors.fadeDuration); }

    /// Whether the control should act on the event: it is active and interactable, and the button is the first.
    bool Accepts(const PointerEventData& event) const;

private:
    void Note(bool& flag, bool value);
    std::pair<Color, Ref<Sprite>> CurrentLook() const;
    void ShowLook(Color tint, const Ref<Sprite>& sprite, float duration);
    void ShowState(float duration);
    void ClearLook();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
};

}  // namespace Morvex
