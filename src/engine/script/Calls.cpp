// Calls and errors that cross between C++ and Lua, and delegates.

#include "engine/script/Convert.h"
#include "engine/script/Runtime.h"

namespace Morvex::Lua {
namespace {

// Lua limits its own stack but not ours, which a script that keeps calling itself through the host would overflow.
constexpr int kMaxCallDepth = 180;

// The message handler of CallProtected, run while the failing frames are still on the stack. It
// turns the error value into text, through __tostring if there is one, and leaves the trace in the
// Runtime.
int RecordStackTrace(lua_State* L) {
    if (!lua_isstring(L, 1) && !(luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1))) {
        Push(L, "the script raised " + Describe(L, 1));
    }
    const std::string message = lua_tostring(L, -1);
    Runtime& runtime = Runtime::Of(L);
    // An error passed on by Raise keeps its inner trace: Raise has stored the same text along with
    // it. An empty trace means that CallProtected has already taken the last one.
    if (message != runtime.errorMessage || runtime.errorTrace.empty()) {
        luaL_traceback(L, L, nullptr, 1);
        runtime.errorTrace = lua_tostring(L, -1);
    }
    Push(L, message);
    return 1;
}

void PushErrorHandler(lua_State* L) {
    constexpr int kHandlerKey = -8;
    lua_rawgeti(L, LUA_REGISTRYINDEX, kHandlerKey);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_pushcfunction(L, RecordStackTrace);
    lua_pushvalue(L, -1);
    lua_rawseti(L, LUA_REGISTRYINDEX, kHandlerKey);
}

/// A delegate is this function with the script's function and its optional table as upvalues.
int CallDelegate(lua_State* L) {
    if (lua_isnil(L, lua_upvalueindex(1))) return 0;
    // Each goes to the bottom, the table first, so that the function ends up below it: (a, b)
    // becomes function, table, a, b, called with 3 arguments.
    for (const int upvalue : {2, 1}) {
        if (lua_isnil(L, lua_upvalueindex(upvalue))) continue;
        lua_pushvalue(L, lua_upvalueindex(upvalue));
        lua_insert(L, 1);
    }
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

}  // namespace

void CallProtected(lua_State* L, int arguments, int results) {
    Runtime& runtime = Runtime::Of(L);
    if (runtime.callDepth == kMaxCallDepth) throw Error("scripts and host call each other too deeply");

    // The slot of the function, which the handler takes over. With 5 values and 2 arguments the
    // function moves from 3 to 4 and the handler sits at 3, below whatever the call leaves.
    const int handler = lua_gettop(L) - arguments;
    PushErrorHandler(L);
    lua_insert(L, handler);
    ++runtime.callDepth;
    const int status = lua_pcall(L, arguments, results, handler);
    --runtime.callDepth;
    lua_remove(L, handler);
    if (status == 0) return;

    Error error("{}", lua_isstring(L, -1) ? lua_tostring(L, -1) : "the script failed");
    // Emptied as it is taken, so that a later error with the same text records a trace of its own.
    error.SetStackTrace(std::exchange(runtime.errorTrace, ""));
    throw error;
}

int Raise(lua_State* L, const std::exception& exception, const std::string& context) {
    const auto* error = dynamic_cast<const Error*>(&exception);
    if (error && !error->stackTrace().empty()) {
        // It came out of a script and already says where.
        Runtime::Of(L).errorMessage = error->what();
        Runtime::Of(L).errorTrace = error->stackTrace();
        lua_pushstring(L, error->what());
    } else {
        luaL_where(L, 1);
        Push(L, fmt::format("{}{}{}{}", lua_tostring(L, -1), context, context.empty() ? "" : ": ", exception.what()));
    }
    return lua_error(L);
}

int NewDelegate(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TTABLE);
    // Pads a missing table with nil and drops extra arguments, since exactly two values become
    // upvalues.
    lua_settop(L, 2);
    lua_pushcclosure(L, CallDelegate, 2);
    return 1;
}

void DisposeDelegate(const LuaValue& delegate) {
    lua_State* L = delegate.state();
    if (!L) return;
    const StackGuard guard(L);
    delegate.Push(L);
    if (lua_tocfunction(L, -1) != CallDelegate) return;
    // This empties the closure itself, so it takes effect for everyone who holds the delegate.
    for (const int upvalue : {1, 2}) {
        lua_pushnil(L);
        lua_setupvalue(L, -2, upvalue);
    }
}

}  // namespace Morvex::Lua
