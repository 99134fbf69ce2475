#include "bindings/Binding.h"
#include "engine/graphics/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace Tavlo {
namespace {

void BindEventSystems(const Lua::Module& events) {
    events.Value<RaycastResult>("RaycastResult")
        .Property("gameObject", &RaycastResult::gameObject)
        .Property("camera", &RaycastResult::camera)
        .Property("sortingLayer", &RaycastResult::sortingLayer)
        .Property("sortingOrder", &RaycastResult::sortingOrder)
        .Property("distance", &RaycastResult::distance)
        .Property("depth", &RaycastResult::depth)
        .Property("worldPosition", &RaycastResult::worldPosition)
        .Property("worldNormal", &RaycastResult::worldNormal);

    events.Value<PointerEventData>("PointerEventData")
        .Static("New", [] { return PointerEventData(); })
        .Field("pointerId", &PointerEventData::pointerId)
        .Field("button", &PointerEventData::button)
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
        .Field("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
        .Field("pointerEnter", &PointerEventData::pointerEnter)
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Field("clickCount", &PointerEventData::clickCount)
        .Field("eligibleForClick", &PointerEventData::eligibleForClick)
        .Field("dragging", &PointerEventData::dragging)
        .Field("useDragThreshold", &PointerEventData::useDragThreshold)
        .Property("pressEventCamera", &PointerEventData::pressEventCamera)
        .Property("enterEventCamera", &PointerEventData::enterEventCamera);
    events.Sub("PointerEventData")
        .Enum<PointerEventData::InputButton>("InputButton", {{"Left", PointerEventData::InputButton::Left},
                                                             {"Right", PointerEventData::InputButton::Right},
                                                             {"Middle", PointerEventData::InputButton::Middle}});

    events.Table("EventSystem")
        .Static("RaycastAll", &EventSystem::RaycastAll)
        .StaticProperty("currentSelectedGameObject", &EventSystem::currentSelectedGameObject)
        .Static("SetSelectedGameObject", &EventSystem::SetSelectedGameObject)
        .StaticProperty("pixelDragThreshold", &EventSystem::pixelDragThreshold, &EventSystem::SetPixelDragThreshold)
        .StaticProperty("enabled", &EventSystem::enabled, &EventSystem::SetEnabled)
        .Static("IsPointerOverGameObject", &EventSystem::IsPointerOverGameObject, Defaults(PointerEventData::kMouseId));

    events.Enum<EventTriggerType>("EventTriggerType",
                                  {{"PointerEnter", EventTriggerType::PointerEnter},
                                   {"PointerExit", EventTriggerType::PointerExit},
                                   {"PointerDown", EventTriggerType::PointerDown},
                                   {"PointerUp", EventTriggerType::PointerUp},
                                   {"PointerClick", EventTriggerType::PointerClick},
                                   {"Drag", EventTriggerType::Drag},
                                   {"Drop", EventTriggerType::Drop},
                                   {"Scroll", EventTriggerType::Scroll},
                                   {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                                   {"BeginDrag", EventTriggerType::BeginDrag},
                                   {"EndDrag", EventTriggerType::EndDrag}});
    events.Class<EventTrigger, Behaviour>("EventTrigger").Method("On", &EventTrigger::On);
}

}  // namespace

void BindEngineInput(const Modules& modules) {
    auto keys = modules.engine.Table("KeyCode");
    for (const auto& [name, code] : AllKeys()) keys.Constant(name, code);
    keys.Static("IntToEnum", [](KeyCode key) { return key; });

    modules.engine.Enum<TouchPhase>("TouchPhase", {{"Began", TouchPhase::Began},
                                                   {"Moved", TouchPhase::Moved},
                                                   {"Stationary", TouchPhase::Stationary},
                                                   {"Ended", TouchPhase::Ended},
                                                   {"Canceled", TouchPhase::Canceled}});
    modules.engine.Value<Touch>("Touch")
        .Property("fingerId", &Touch::fingerId)
        .Property("phase", &Touch::phase)
        .Property("position", &Touch::position)
        .Property("deltaPosition", &Touch::deltaPosition);

    modules.engine.Table("Input")
        .StaticProperty("touches", &Input::touches)
        .StaticProperty("touchCount", &Input::touchCount)
        .Static("GetTouch", &Input::GetTouch)
        .StaticProperty("mousePosition", &Input::mousePosition)
        .StaticProperty("mouseScrollDelta", &Input::mouseScrollDelta)
        .Static("GetMouseButton", &Input::GetMouseButton)
        .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .Static("GetKey", &Input::GetKey)
        .Static("GetKeyDown", &Input::GetKeyDown)
        .Static("GetKeyUp", &Input::GetKeyUp)
        .StaticProperty("anyKey", &Input::anyKey)
        .StaticProperty("anyKeyDown", &Input::anyKeyDown)
        .Static("GetAxis", &Input::GetAxis)
        .Static("GetAxisRaw", &Input::GetAxisRaw)
        .StaticProperty("inputString", &Input::inputString)
        .StaticProperty("compositionString", &Input::compositionString);

    modules.engine.Table("TouchScreenKeyboard")
        .Static("Close", &TouchScreenKeyboard::Close)
        .StaticProperty("visible", &TouchScreenKeyboard::visible)
        .StaticProperty("area", &TouchScreenKeyboard::area)
        .StaticProperty("consumesOutsideTouches", &TouchScreenKeyboard::consumesOutsideTouches,
                        &TouchScreenKeyboard::SetConsumesOutsideTouches)
        .Static("Open", &TouchScreenKeyboard::Open, Defaults(Rect()));

    modules.engine.Table("Clipboard").StaticProperty("text", &Clipboard::text, &Clipboard::SetText);

    BindEventSystems(modules.engine.Sub("EventSystems"));
}

}  // namespace Tavlo
