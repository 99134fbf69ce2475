#pragma once

#include "engine/script/Convert.h"

extern "C" int luaopen_cjson(lua_State* L);
extern "C" int luaopen_cjson_safe(lua_State* L);

/// The native script modules that we write ourselves. docs/scripting.md lists their functions.
namespace Morvex::Lua {

int OpenStruct(lua_State* L);
int OpenSqlite(lua_State* L);
int OpenProtobuf(lua_State* L);

/// A module's C++ object inside a userdata, destroyed when that is collected. T names its metatable in `kName`.
template <class T>
class Userdata {
public:
    static void Register(lua_State* L, const luaL_Reg* methods) {
        luaL_newmetatable(L, T::kName);
        lua_newtable(L);
        if (methods) luaL_register(L, nullptr, methods);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, Collect);
        lua_setfield(L, -2, "__gc");
        lua_pushstring(L, T::kName);
        lua_setfield(L, -2, "__metatable");
        lua_pop(L, 1);
    }

    template <class... Args>
    static T& Push(lua_State* L, Args&&... args) {
        T& value = *new (lua_newuserdata(L, sizeof(T))) T(std::forward<Args>(args)...);
        luaL_getmetatable(L, T::kName);
        lua_setmetatable(L, -2);
        return value;
    }

    static T& Check(lua_State* L, int index) { return *static_cast<T*>(luaL_checkudata(L, index, T::kName)); }

private:
    static int Collect(lua_State* L) {
        Check(L, 1).~T();
        lua_pushnil(L);
        lua_setmetatable(L, 1);  // a finalizer of the script's may still hold it
        return 0;
    }
};

}  // namespace Morvex::Lua
