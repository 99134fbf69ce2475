// Calls every member of the script interface with arguments that are missing, wrong, destroyed or merely unlikely.
// Any result and any Lua error will do. What fails this test is a crash, a hang or a sanitizer's report.

#include <filesystem>

#include "core/LuaScriptManager.h"
#include "engine/script/Convert.h"
#include "engine/script/Runtime.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

// Share n takes the classes n, n + 8, n + 16 and so on, so the eight test instances split the
// registry without overlap.
constexpr int kShares = 8;

/// Gives the values to choose arguments from, in rounds. Whatever a string is taken for, it stays on this machine.
constexpr std::string_view kCandidates = R"lua(
    local class, round = ...
    local function try(make, ...)
        local ok, value = pcall(make, ...)
        return ok and value or nil
    end
    local function instance(active)
        local object = Morvex.GameObject.New("Subject")
        object:SetActive(active)
        return try(object.AddComponent, object, class) or try(function() return class.New() end)
            or try(function() return class.Instance() end) or object.transform
    end
    local destroyed = instance(true)
    pcall(Morvex.Object.DestroyImmediate, destroyed)
    local number = ({0, -1, 3})[round]
    return {
        destroyed, instance(round ~= 2), number, round == 3 and "127.0.0.1" or "", round ~= 1, {}, function() end,
        Morvex.GameObject.New("Other"), Morvex.GameObject.New("Another").transform, Morvex.Vector2.New(number, number),
        Morvex.Vector3.New(number, number, number), Morvex.Vector4.New(), Morvex.Quaternion.identity, Morvex.Color.red,
        Morvex.Rect.New(0, 0, number, number), io.stdin})lua";
// Places in the table that kCandidates returns. Lua arrays start at 1, so reading place 0 yields
// nil without an entry of its own. The first two entries of the table must stay the destroyed
// object and the subject.
constexpr int kDestroyed = 1, kSubject = 2, kNil = 0;

class EveryMember : public testing::TestWithParam<int>, public Sandbox {
protected:
    // Relative paths that a called member writes to end up in the sandbox folder. The former
    // folder is already saved by then, because member initializers run before this body.
    EveryMember() {
        std::filesystem::current_path(folder.path());
        options.screenWidth = options.screenHeight = 32;
        options.settings["Browser"] = "no-such-browser";
    }
    ~EveryMember() override { std::filesystem::current_path(_formerFolder); }

    // The candidates function lives in the script state that made it, so it is loaded anew after
    // the restart. fmt does not parse the text it inserts, so the braces in the Lua code need no
    // doubling.
    Lua::Runtime& FreshRuntime() {
        Restart();
        StartManagers();
        _candidates = Tavlo::Utility::DoStringEx(fmt::format("return function(...) {} end", kCandidates));
        return Lua::Runtime::Of(_candidates.state());
    }

    // Builds a new candidates table for one member and round, since earlier calls may have
    // destroyed or changed the objects of the last one. An overload of two parameters gets 1 + 1 +
    // 2 * 3 = 8 calls in round 1 and a single one in rounds 2 and 3.
    void Exercise(const Lua::ClassInfo& info, const Lua::Member& member, int round) {
        lua_State* L = _candidates.state();
        if (!L) return;  // an earlier call has rightfully destroyed the script host
        const Lua::StackGuard guard(L);
        Lua::Call<LuaValue>(_candidates, Tavlo::Utility::DoStringEx("return " + PathOf(info)), round).Push(L);
        const int candidates = lua_gettop(L), count = static_cast<int>(lua_objlen(L, candidates));

        for (const Lua::Overload& overload : member.overloads) {
            const std::vector<int> fitting = FittingArguments(L, candidates, overload);
            Call(L, candidates, member, fitting);
            if (round > 1) continue;
            Call(L, candidates, member, {});
            for (size_t place = 0; place < fitting.size(); ++place) {
                // Spoils one argument at a time and leaves the others fitting. The last candidate,
                // at place count, is io.stdin, a userdata that belongs to Lua's own library.
                for (const int unfit : {kNil, kDestroyed, count}) {
                    std::vector<int> arguments = fitting;
                    arguments[place] = unfit;
                    Call(L, candidates, member, arguments);
                }
            }
        }
    }

private:
    // Walks the dotted name from _G with rawget, so no metamethod runs on the way, and a missing
    // part makes the result nil.
    static std::string PathOf(const Lua::ClassInfo& info) {
        return fmt::format(
            "(function(t) for name in ([[{}]]):gmatch('[^.]+') do t = t and rawget(t, name) end return t end)(_G)",
            info.qualifiedName);
    }

    // Picks for each parameter the first candidate its matcher accepts, starting after the
    // destroyed one. A parameter that nothing fits keeps kNil.
    static std::vector<int> FittingArguments(lua_State* L, int candidates, const Lua::Overload& overload) {
        std::vector<int> arguments(overload.parameters, kNil);
        for (int place = 0; place < overload.parameters; ++place) {
            for (int candidate = kSubject;
                 arguments[place] == kNil && candidate <= static_cast<int>(lua_objlen(L, candidates)); ++candidate) {
                lua_rawgeti(L, candidates, candidate);
                if (overload.matchers[place](L, lua_gettop(L))) arguments[place] = candidate;
                lua_pop(L, 1);
            }
        }
        return arguments;
    }

    static void Call(lua_State* L, int candidates, const Lua::Member& member, const std::vector<int>& arguments) {
        const Lua::StackGuard guard(L);
        lua_pushlightuserdata(L, const_cast<Lua::Member*>(&member));
        lua_pushcclosure(
            L, [](lua_State* L) { return static_cast<Lua::Member*>(lua_touserdata(L, lua_upvalueindex(1)))->Call(L); },
            1);
        for (const int argument : arguments) lua_rawgeti(L, candidates, argument);
        if (lua_pcall(L, static_cast<int>(arguments.size()), 0, 0) == 0) return;
        // An error value that is not a string becomes an empty message, which passes both checks
        // below.
        const std::string message = Lua::Describe(L, -1) == "a string" ? lua_tostring(L, -1) : "";
        EXPECT_THAT(message, testing::Not(HasSubstr("is not available to scripts"))) << "an unbound result type";
        EXPECT_THAT(message, testing::Not(HasSubstr("C++ exception"))) << member.qualifiedName;
    }

    const std::filesystem::path _formerFolder = std::filesystem::current_path();
    LuaValue _candidates;
};

TEST_P(EveryMember, GivesAResultOrAnError) {
    const size_t classCount = FreshRuntime().classes().size();
    for (size_t index = GetParam(); index < classCount; index += kShares) {
        // A new runtime for each class keeps the damage done by one class from reaching the next.
        // Looking it up by index again relies on a restart registering the classes in the same
        // order.
        const Lua::ClassInfo& info = *FreshRuntime().classes()[index];
        std::fprintf(stderr, "%s\n", info.qualifiedName.c_str());  // a crash leaves no other trace of where it was
        for (const auto& members : info.members) {
            for (const auto& [name, member] : members) {
                for (int round = 1; round <= 3; ++round) Exercise(info, member, round);
            }
        }
        Step(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, EveryMember, testing::Range(0, kShares));

}  // namespace
}  // namespace Testing
