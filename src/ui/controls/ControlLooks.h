#pragma once

#include <string>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Selectable;
class Toggle;
}  // namespace Morvex

/// Companions that dress the control on their object.
namespace Tavlo {

class AsyncImage;
class TextStyle;

/// One sprite and text style while the control is interactable, and another while it is not.
class ButtonEx final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ButtonEx>& fields);

    /// Each is looked up while it is unset; the text also among the active children.
    const Morvex::Ref<Morvex::Selectable>& selectable();
    const Morvex::Ref<AsyncImage>& asyncImage();
    const Morvex::Ref<TextStyle>& selectableText();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnInteractableChanged();

    Morvex::Ref<Morvex::Selectable> _selectable;
    Morvex::Ref<AsyncImage> _asyncImage;
    std::string _onImageId = "anniu04@atlas/elements2";
    std::string _offImageId = "anniu05@atlas/elements2";
    Morvex::Ref<TextStyle> _selectableText;
    int _enableStyle = 8;
    int _disableStyle = 9;
    bool _interactable = false;  // as last applied
};

/// The same for a toggle's being on or off.
class ToggleEx final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ToggleEx>& fields);

    const Morvex::Ref<Morvex::Toggle>& toggle();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnToggleValueChanged();

    Morvex::Ref<Morvex::Toggle> _toggle;
    Morvex::Ref<AsyncImage> _asyncImage;
    std::string _onImageId;
    std::string _offImageId;
    Morvex::Ref<TextStyle> _toggleText;
    int _onStyle = 14;
    int _offStyle = 15;
    bool _isOn = false;  // as last applied
};

/// Swells its object a little while the control is pressed.
class UIClickAnim final : public Morvex::Behaviour,
                          public Morvex::IPointerDownHandler,
                          public Morvex::IPointerUpHandler {
public:
    static void Describe(Morvex::Fields<UIClickAnim>& fields);

    const Morvex::Ref<Morvex::Selectable>& selectable();

    void OnPointerDown(Morvex::PointerEventData& event) override;
    void OnPointerUp(Morvex::PointerEventData& event) override;

private:
    void OnStart() override { Rest(); }
    void OnUpdate() override;
    void OnDisable() override { Rest(); }

    bool IsInteractable();
    void Rest();

    Morvex::Ref<Morvex::Selectable> _selectable;
    float _startScale = 1;
    float _maxClickScale = 1.02f;
    float _curScale = 1;
    float _targetScale = 1;
};

}  // namespace Tavlo
