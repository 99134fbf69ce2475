/*
 * Keeps a script value alive through a slot in the Lua registry, held by one Reference that all
 * copies share. The slot is read only while the Reference still has its Runtime and that is open;
 * otherwise the value behaves as nil.
 */
#include "engine/script/LuaValue.h"

#include "engine/script/Convert.h"
#include "engine/script/Runtime.h"

namespace Morvex {

struct LuaValue::Reference {
    ~Reference() { Release(); }

    void Release() {
        // Emptying `owner` first makes a second Release do nothing. Once the state is cut off, the
        // slot is left alone.
        if (const auto runtime = std::exchange(owner, nullptr); runtime && runtime->open) {
            luaL_unref(runtime->main, LUA_REGISTRYINDEX, id);
        }
    }

    std::shared_ptr<Lua::Runtime> owner;
    int id = LUA_NOREF;
    int type = LUA_TNIL;
};

LuaValue::LuaValue(lua_State* L, int index) {
    // Nil gets no Reference, so it equals a default-constructed value.
    if (lua_isnoneornil(L, index)) return;
    _reference = std::make_shared<Reference>();
    _reference->owner = Lua::Runtime::Of(L).shared_from_this();
    _reference->type = lua_type(L, index);
    lua_pushvalue(L, index);
    // luaL_ref pops the copy pushed above, which leaves the caller's stack as it was.
    _reference->id = luaL_ref(L, LUA_REGISTRYINDEX);
}

bool LuaValue::IsTable() const { return *this && _reference->type == LUA_TTABLE; }

std::string LuaValue::ToString() const {
    lua_State* L = state();
    if (!L) return "nil";
    const Lua::StackGuard guard(L);
    lua_getglobal(L, "tostring");
    return Lua::Call<std::string>(LuaValue(L, -1), *this);
}

void LuaValue::Dispose() const {
    if (_reference) _reference->Release();
}

lua_State* LuaValue::state() const {
    const Lua::Runtime* runtime = _reference ? _reference->owner.get() : nullptr;
    return runtime && runtime->open ? runtime->main : nullptr;
}

void LuaValue::Push(lua_State* L) const {
    state() ? lua_rawgeti(L, LUA_REGISTRYINDEX, _reference->id) : lua_pushnil(L);
}

}  // namespace Morvex
