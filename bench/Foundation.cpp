/*
 * Runs the same Lua loops on a Counter bound through Lua::Module and on a userdata with
 * handwritten C functions, and reports the ratio of their times and the Lua memory that the bound
 * ones leave behind. It then compares frames with 100,000 and with 100 Counters, a class that
 * defines no hooks of its own.
 */
#include "engine/script/LuaState.h"
#include "engine/script/Module.h"
#include "support/Measure.h"

using namespace Testing;

namespace {

class Counter final : public Behaviour {
public:
    float Add(float a, float b) { return total += a + b; }

    float total = 0;
};

/// The same two operations written by hand, on a userdata that is checked in the usual way.
void BindBareCounter(lua_State* L) {
    *static_cast<float*>(lua_newuserdata(L, sizeof(float))) = 0;
    luaL_newmetatable(L, "Counter");
    // lua_setfield pops the value it stores, so a second reference is pushed. The metatable
    // becomes its own __index, and o:Add is looked up in it.
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    constexpr luaL_Reg kMethods[] = {{"Add",
                                      [](lua_State* L) {
                                          float& total = *static_cast<float*>(luaL_checkudata(L, 1, "Counter"));
                                          lua_pushnumber(L, total += luaL_checknumber(L, 2) + luaL_checknumber(L, 3));
                                          return 1;
                                      }},
                                     {"Total",
                                      [](lua_State* L) {
                                          lua_pushnumber(L, *static_cast<float*>(luaL_checkudata(L, 1, "Counter")));
                                          return 1;
                                      }},
                                     {}};
    // With a null name the functions go into the table on top of the stack, here the metatable.
    luaL_register(L, nullptr, kMethods);
    // Pops the metatable and leaves the userdata on top for lua_setglobal, so the stack ends as it
    // began.
    lua_setmetatable(L, -2);
    lua_setglobal(L, "bare");
}

void MeasureBinding() {
    Sandbox sandbox;
    LuaState state;
    lua_State* L = state.handle();
    Lua::Module::Globals(L).Class<Counter>("Counter").Method("Add", &Counter::Add).Field("total", &Counter::total);
    Lua::Push(L, Spawn<Counter>());
    lua_setglobal(L, "bound");
    BindBareCounter(L);

    const auto loop = [&](std::string_view object, std::string_view body) {
        // The chunk only returns a function that holds its object in a local, so neither compiling
        // nor looking up the global is part of the timed loop.
        const auto code =
            fmt::format("local o, x = {} return function() for _ = 1, 200000 do x = {} end end", object, body);
        return [function = state.DoString(code, "loop")] { Lua::Call(function); };
    };
    const auto call = loop("bound", "o:Add(1, 2)"), read = loop("bound", "o.total");
    ReportAtMost("Bound method with two numbers / bare C function", TimeRatio(call, loop("bare", "o:Add(1, 2)")), 2);
    ReportAtMost("Property read / bare C function", TimeRatio(read, loop("bare", "o:Total()")), 3);

    // With the collector stopped nothing is freed, so garbage shows up as growth. Both loops have
    // already run while they were timed, and what they set up once is not counted.
    lua_gc(L, LUA_GCSTOP, 0);
    const int before = state.MemoryCount();
    call();
    read();
    ReportAtMost("Lua garbage of 200,000 calls and 200,000 reads, KiB", state.MemoryCount() - before, 0);
}

double SecondsOfFrames(int objects) {
    Sandbox sandbox;
    while (objects-- > 0) Spawn<Counter>();
    double fastest = Math::kInfinity;
    // The time is not divided by the 2,000 frames, since only the ratio of two such results is
    // used.
    for (int round = 0; round < 50; ++round) fastest = std::min(fastest, SecondsOf([&] { sandbox.Step(2000); }));
    return fastest;
}

}  // namespace

int main() {
    MeasureBinding();
    ReportAtMost("Frame with 100,000 objects without hooks / with 100", SecondsOfFrames(100'000) / SecondsOfFrames(100),
                 1.2);
}
