// The general delegate types and path helpers, which belong to no class of the host or the engine.

#include "bindings/Binding.h"
#include "engine/base/File.h"

namespace Tavlo {

void BindSystem(const Modules& modules) {
    const Lua::Module system = modules.globals.Sub("System");
    // clang-format off
    for (const char* name : {
             "Action", "Action_bool", "Action_int", "Action_float", "Action_string", "Action_bool_string",
             "Action_int_int", "Action_int_string", "Action_float_float", "Action_string_string",
             "Action_float_float_float_float", "Action_TAPropertySetter", "Action_UICustomText", "Action_bool_int",
             "Action_bool_float", "Action_int_float", "Action_string_Texture2D", "Action_float_Vector2_Vector2",
             "Action_Vector2_Vector2_Vector2_Vector2", "Func_bool", "Func_int_float", "Predicate_int",
             "Comparison_int"}) {
        system.Delegate(name);
    }
    // clang-format on

    system.Sub("IO")
        .Table("Path")
        .Static("Combine", &Path::Combine)
        .Static("IsPathRooted", &Path::IsAbsolute)
        .Static("GetDirectoryName", &Path::GetDirectoryName)
        .Static("GetFileName", &Path::GetFileName)
        .Static("GetFileNameWithoutExtension", &Path::GetFileNameWithoutExtension)
        .Static("GetExtension", &Path::GetExtension);
}

}  // namespace Tavlo
