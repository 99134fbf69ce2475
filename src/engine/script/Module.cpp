/*
 * Binds C++ classes, enumerations and delegates into nested Lua tables, which are found from the
 * globals by dotted path. AddTable pairs a table with a ClassInfo from the Runtime, and AddClass
 * also ties that record to a C++ type. Overloads are then collected in the record, while
 * enumeration values are written to the table itself.
 */
#include "engine/script/Module.h"

#include "engine/base/Strings.h"
#include "engine/script/Runtime.h"

namespace Morvex::Lua {

void AddOverload(ClassInfo& info, MemberKind kind, const char* name, Overload overload,
                 const DefaultArguments& defaults) {
    Member& member = info.of(kind)[name];
    member.qualifiedName = info.name + "." + name;
    member.kind = kind;
    // Three defaults for two parameters throw here; as many defaults as parameters are accepted.
    if (defaults.count > overload.parameters) throw Error("{} has more defaults than parameters", member.qualifiedName);
    overload.defaults = defaults.count;
    overload.pushDefault = defaults.push;
    member.overloads.push_back(std::move(overload));
}

Module Module::Sub(const std::string& name) const {
    const Module sub(_state, _path.empty() ? name : _path + "." + name);
    const StackGuard guard(_state);
    // Pushed for its side effect: the table exists from now on, even if nothing is bound into it.
    sub.PushTable();
    return sub;
}

void Module::Delegate(const std::string& name) const {
    const StackGuard guard(_state);
    PushTable();
    Push(_state, name);
    lua_pushcfunction(_state, NewDelegate);
    lua_rawset(_state, -3);
}

// Leaves exactly one table on the stack, making those that are missing on the way. Raw access
// bypasses metamethods, so no script code runs during the walk.
void Module::PushTable() const {
    lua_State* L = _state;
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    if (_path.empty()) return;
    for (const std::string_view name : Strings::Split(_path, '.')) {
        Push(L, name);
        lua_rawget(L, -2);
        // Any value that is not a table, not just nil, is replaced by a new one.
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            Push(L, name);
            lua_pushvalue(L, -2);
            // The stack holds parent, new table, name, new table, so -4 is the parent.
            lua_rawset(L, -4);
        }
        lua_remove(L, -2);
    }
}

ClassInfo& Module::AddTable(const std::string& name) const {
    const Module table = Sub(name);
    Runtime& runtime = Runtime::Of(_state);
    ClassInfo& info = runtime.Named(table._path);
    const StackGuard guard(_state);
    table.PushTable();
    runtime.MakeClassTable(_state, info);
    return info;
}

ClassInfo& Module::AddClass(const std::string& name, const std::type_info& type) const {
    ClassInfo& info = AddTable(name);
    Runtime::Of(_state).Attach(info, type);
    return info;
}

ClassInfo& Module::BoundClass(const std::type_info& type) const { return Runtime::Of(_state).Get(type); }

void Module::AddEnumValue(ClassInfo& info, const char* name, int64_t value, Accepts accepts) const {
    // Values of an enumeration that accepts any number stay out of this list, yet still get their
    // names in the table.
    if (accepts == Accepts::NamedValues) info.enumValues.push_back(value);
    const StackGuard guard(_state);
    Module(_state, info.qualifiedName).PushTable();
    Push(_state, name);
    Push(_state, value);
    lua_rawset(_state, -3);
}

}  // namespace Morvex::Lua
