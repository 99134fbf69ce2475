#pragma once

#include "core/containers/LuaByteBuffer.h"
#include "engine/scene/GameObject.h"
#include "engine/script/Module.h"

/// What every file that binds an area of the script interface starts from.
namespace Tavlo {

using namespace Morvex;
using Lua::Defaults;

struct Modules {
    Lua::Module globals;
    Lua::Module tavlo;
    Lua::Module engine;
};

}  // namespace Tavlo

template <>
struct Morvex::Lua::Converter<Tavlo::LuaByteBuffer> : Detail::OfType<LUA_TSTRING> {
    static Tavlo::LuaByteBuffer Read(lua_State* L, int index) {
        return Tavlo::LuaByteBuffer(Lua::Read<Bytes>(L, index));
    }
    static void Push(lua_State* L, const Tavlo::LuaByteBuffer& buffer) { Lua::Push(L, buffer.bytes()); }
};
