#pragma once

#include "bindings/Binding.h"
#include "engine/graphics/PropertyId.h"

/// Scripts name a shader property by its text, or by the number that Shader.PropertyToID gave.
template <>
struct Morvex::Lua::Converter<Morvex::PropertyId> {
    static bool Matches(lua_State* L, int index) { return lua_isstring(L, index); }
    static PropertyId Read(lua_State* L, int index) {
        if (lua_type(L, index) == LUA_TNUMBER) return PropertyId(Lua::Read<int>(L, index));
        return Lua::Read<std::string_view>(L, index);
    }
    static void Push(lua_State* L, PropertyId id) { Lua::Push(L, id.number()); }
};
