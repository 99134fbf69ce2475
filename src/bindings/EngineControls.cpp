#include "bindings/Binding.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Sprite.h"

namespace Tavlo {

void BindEngineControls(const Modules& modules) {
    const Lua::Module ui = modules.engine.Sub("UI");

    ui.Value<ColorBlock>("ColorBlock")
        .Constructor<>()
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    ui.Value<SpriteState>("SpriteState")
        .Constructor<>()
        .Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);

    ui.Class<Selectable, UIBehaviour>("Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic)
        .Property("transition", &Selectable::transition, &Selectable::SetTransition)
        .Property("colors", &Selectable::colors, &Selectable::SetColors)
        .Property("spriteState", &Selectable::spriteState, &Selectable::SetSpriteState)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);
    ui.Sub("Selectable")
        .Enum<Selectable::Transition>("Transition", {{"None", Selectable::Transition::None},
                                                     {"ColorTint", Selectable::Transition::ColorTint},
                                                     {"SpriteSwap", Selectable::Transition::SpriteSwap}});

    ui.Class<Button, Selectable>("Button").Property("onClick", &Button::onClick);

    ui.Class<Toggle, Selectable>("Toggle")
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::group, &Toggle::SetGroup)
        .Property("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);

    ui.Class<ToggleGroup, UIBehaviour>("ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
        .Method("GetFirstActiveToggle", &ToggleGroup::GetFirstActiveToggle)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff, Defaults(true));

    ui.Class<TrackControl, Selectable>("TrackControl")
        .Property("value", &TrackControl::value, &TrackControl::SetValue)
        .Property("direction", &TrackControl::direction, &TrackControl::SetDirection)
        .Property("handleRect", &TrackControl::handleRect, &TrackControl::SetHandleRect)
        .Property("onValueChanged", &TrackControl::onValueChanged)
        .Method("SetValueWithoutNotify", &TrackControl::SetValueWithoutNotify);

    ui.Class<Slider, TrackControl>("Slider")
        .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
        .Property("fillRect", &Slider::fillRect, &Slider::SetFillRect);

    ui.Class<Scrollbar, TrackControl>("Scrollbar")
        .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps);

    for (const char* control : {"Slider", "Scrollbar"}) {
        ui.Sub(control)
            .Table("Direction")
            .Constant("LeftToRight", static_cast<int>(Slider::Direction::LeftToRight))
            .Constant("RightToLeft", static_cast<int>(Slider::Direction::RightToLeft))
            .Constant("BottomToTop", static_cast<int>(Slider::Direction::BottomToTop))
            .Constant("TopToBottom", static_cast<int>(Slider::Direction::TopToBottom));
    }

    ui.Class<ScrollRect, UIBehaviour>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("velocity", &ScrollRect::velocity)
        .Property("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Property("horizontalScrollbar", &ScrollRect::horizontalScrollbar, &ScrollRect::SetHorizontalScrollbar)
        .Property("verticalScrollbar", &ScrollRect::verticalScrollbar, &ScrollRect::SetVerticalScrollbar)
        .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition)
        .Property("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
    ui.Sub("ScrollRect")
        .Enum<ScrollRect::MovementType>("MovementType", {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                         {"Elastic", ScrollRect::MovementType::Elastic},
                                                         {"Clamped", ScrollRect::MovementType::Clamped}});

    ui.Class<Dropdown, Selectable>("Dropdown")
        .Property("options", &Dropdown::options, &Dropdown::SetOptions)
        .Property("value", &Dropdown::value, &Dropdown::SetValue)
        .Property("captionText", &Dropdown::captionText, &Dropdown::SetCaptionText)
        .Property("isExpanded", &Dropdown::isExpanded)
        .Property("onValueChanged", &Dropdown::onValueChanged)
        .Method("AddOptions", &Dropdown::AddOptions)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Property("template", &Dropdown::listTemplate, &Dropdown::SetListTemplate);
}

}  // namespace Tavlo
