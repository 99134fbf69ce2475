#include "bindings/Binding.h"
#include "engine/input/PointerEventData.h"

namespace Tavlo {

void BindEngineEvents(const Modules& modules) {
    const Lua::Module events = modules.engine.Sub("Events");
    events.EventClass<>("Event");
    events.EventClass<bool>("Event_bool");
    events.EventClass<int>("Event_int");
    events.EventClass<float>("Event_float");
    events.EventClass<const std::string&>("Event_string");
    events.EventClass<Vector2>("Event_Vector2");
    events.EventClass<const PointerEventData&>("Event_PointerEventData");

    // The delegate types of the host's callback fields, named after their arguments.
    events.Delegate("Callback");
    // clang-format off
    for (const std::string arguments : {
             "bool", "int", "float", "string", "Vector2", "Vector3", "GameObject", "PointerEventData",
             "int_int", "int_string", "string_string", "float_float", "Vector2_Vector2", "Transform_int",
             "Vector2_Vector2_Vector2", "Vector2_bool_int", "float_float_float_float",
             "UIScrollableBase_float_float", "UIDragChainBase", "UIBannerScrollList_int", "SceneLoadEvent",
             "MP3Info", "MP3Info_bool_float", "int_LuaByteBuffer"}) {
        events.Delegate("Callback_" + arguments);
    }
    // clang-format on
}

}  // namespace Tavlo
