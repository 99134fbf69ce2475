/*
 * Binds small C++ classes into a Lua state and checks conversions, messages for mistakes, and
 * lifetimes when one side lets go first. The fixture registers the Zoo module and leaves a global
 * dog, which the snippets passed to Eval use and change. Several of them go from Lua into Count,
 * through the onCount callback and back into Lua, so errors and recursion have to cross both
 * languages. The last test uses the engine's own objects through RunLua instead.
 */
#include <thread>

#include "engine/script/LuaState.h"
#include "engine/script/Module.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

enum class Mood { Calm = 1, Cross = 4 };

struct Animal {
    virtual ~Animal() = default;

    std::string name = "animal";
    Mood mood = Mood::Calm;
    Callback<int(int)> onCount;
    Event<std::string> onCall;
};

struct Tagged {
    virtual ~Tagged() = default;
    int64_t tag = 0;
};

// Animal is the second base, so a Dog and its Animal part usually have different addresses, and
// the binding has to convert pointers between them.
struct Dog final : Tagged, Animal {
    bool Fetch(int distance, int times, std::string* what) {
        *what = fmt::format("{}x{}", distance, times);
        return true;
    }
};

class Binding : public EngineTest {
protected:
    Binding() {
        const Lua::Module zoo = Lua::Module::Globals(_state.handle()).Sub("Zoo");
        // Dog names Animal as its base before Animal itself is bound, so the binding must accept
        // that order.
        zoo.Class<Dog, Animal>("Dog")
            .Constructor<>()
            .Field("tag", &Dog::tag)
            .Method("Fetch", &Dog::Fetch, Lua::Defaults(2))
            .Static("Kind", [](int) { return "whole"; })
            .Static("Kind", [](float) { return "fraction"; })
            .Static("Kind", [](const std::vector<std::string>& list) { return list.back(); })
            .Static("Same", [](std::shared_ptr<Animal> animal) { return animal; });
        zoo.Class<Animal>("Animal")
            .Property("name", &Animal::name)
            .Field("mood", &Animal::mood)
            .Field("onCount", &Animal::onCount)
            .Property("onCall", &Animal::onCall)
            .Method("Count", [](Animal& self, int n) { return self.onCount(n); });
        zoo.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}});
        zoo.Delegate("Counter");
        Eval("dog = Zoo.Dog.New()");
    }

    std::string Eval(std::string_view code) { return _state.DoString(code, "test").ToString(); }

    LuaState _state;
};

TEST_F(Binding, ConvertsArgumentsAndResults) {
    // Fetch returns true and then what it wrote through the pointer, hence select(2, ...); without
    // a second argument times is 2. The tag is one more than 2 to the power of 53, which a double
    // cannot hold, so it is assigned as text.
    const std::pair<const char*, const char*> kCases[] = {
        {"return dog.name", "animal"},
        {"return select(2, dog:Fetch(3))", "3x2"},
        {"return select(2, Zoo.Dog.Fetch(dog, 3, 4))", "3x4"},
        {"return Zoo.Dog.Kind(1) .. Zoo.Dog.Kind(1.5) .. Zoo.Dog.Kind({'a', 'b'})", "wholefractionb"},
        {"dog.tag = '9007199254740993' return dog.tag", "9007199254740993"},
        {"dog.mood = Zoo.Mood.IntToEnum(4) return dog.mood == Zoo.Mood.Cross", "true"},
        {"return rawequal(Zoo.Dog.Same(dog), dog)", "true"}};
    for (const auto& [code, result] : kCases) EXPECT_EQ(Eval(code), result) << code;
}

TEST_F(Binding, MistakesNameClassAndMember) {
    // The gap in Mood makes 2 a number without a name. In the last case onCount and Count call
    // each other without end, and a depth limit has to turn that into an error.
    const std::pair<const char*, const char*> kCases[] = {
        {"dog:Fetch('far')", "test:1: Dog.Fetch: argument 1: expected a number, got a string"},
        {"dog:Fetch()", "Dog.Fetch: takes 1 to 2 arguments, got 0"},
        {"dog.Fetch(io.stdout, 1)", "Dog.Fetch: self: expected a Dog, got a userdata"},
        {"dog:Fetch(1e30)", "expected an integer"},
        {"dog.mood = 2", "Animal.mood: value: expected a value of Mood, got the number 2"},
        {"local x = dog.wings", "test:1: Dog has no member 'wings'"},
        {"dog.name = 'Rex'", "Dog.name cannot be assigned"},
        {"Zoo.Animal.New()", "Animal has no member 'New'"},
        {"dog.onCount = function(n) return dog:Count(n) + 1 end dog:Count(1)", "too deeply"}};
    for (const auto& [code, message] : kCases) EXPECT_THAT(ErrorOf([&] { Eval(code); }), HasSubstr(message));
}

TEST_F(Binding, DelegatesTakeATableAndMayReplaceThemselves) {
    // The first call clears onCount while it is running and must still reach its table: 10 + 1 =
    // 11. The second finds an empty callback, which returns 0.
    EXPECT_EQ(Eval(R"(
        local counter = Zoo.Counter(function(self, n)
            dog.onCount = nil
            collectgarbage()
            return self.step + n
        end, {step = 10})
        dog.onCount = counter
        assert(dog.onCount == counter)
        return coroutine.wrap(function() return dog:Count(1) .. "," .. dog:Count(1) end)())"),
              "11,0");
}

TEST_F(Binding, EventsOutliveTheirOwner) {
    // Once dog is nil, only event still refers to anything of the dog, and it must go on working
    // after the collection.
    EXPECT_EQ(Eval(R"(
        local heard, event = "", dog.onCall
        local function listen(word) heard = heard .. word end
        dog.onCall:AddListener(listen)
        dog = nil
        collectgarbage()
        event:Invoke("sit")
        event:RemoveListener(listen)
        event:Invoke("stay")
        return heard)"),
              "sit");
}

TEST_F(Binding, AnErrorKeepsItsInnermostStackTrace) {
    try {
        Eval("local function deep() error('bad') end\ndog.onCount = function() deep() return 1 end\ndog:Count(1)");
        FAIL();
    } catch (const Error& error) {
        // The error passes through onCount and Count on its way out without gaining a prefix or
        // losing the trace of deep.
        EXPECT_STREQ(error.what(), "test:1: bad");
        EXPECT_THAT(error.stackTrace(), HasSubstr("deep"));
    }
}

TEST_F(Binding, AFinalizerThatRaisesWhileArgumentsArePushedIsAnOrdinaryError) {
    // The proxy is garbage at once, so its finalizer raises in a later collection, whatever code
    // happens to set that off.
    const LuaValue length = _state.DoString(R"(
        getmetatable(newproxy(true)).__gc = function() error("from the finalizer") end
        return string.len)",
                                            "test");
    std::string error;
    // On a stack of its own, since the test runner would catch what ends the real program.
    std::thread([&] {
        error = ErrorOf([&] {
            // Each string has a new length, so none is shared; about 22 MB in all makes the
            // collector run during these calls.
            for (int size = 0; size < 2000; ++size) Lua::Call(length, std::string(10'000 + size, 'x'));
        });
    }).join();
    EXPECT_THAT(error, HasSubstr("from the finalizer"));
    EXPECT_EQ(Eval("collectgarbage() return dog.name"), "animal");
}

TEST_F(Binding, ACallbackMayBeReachedFromACoroutine) {
    // Each level runs in a coroutine of its own and adds 1, so Count(5) gives 5 and 500 rounds
    // give 2500.
    Eval("dog.onCount = function(n) return n > 0 and coroutine.wrap(dog.Count)(dog, n - 1) + 1 or 0 end");
    EXPECT_EQ(Eval("local sum = 0 for _ = 1, 500 do sum = sum + dog:Count(5) end return sum"), "2500");
    EXPECT_THAT(ErrorOf([&] { Eval("dog:Count(100000)"); }), HasSubstr("too deeply"));
}

using EngineObjects = EngineTest;

TEST_F(EngineObjects, AreOneValueEachAndRefusedOnceDestroyed) {
    // Finding the component in seen works only if each access to the transform yields the same Lua
    // value.
    EXPECT_EQ(RunLua(R"(
        object = Morvex.GameObject.New("Box")
        object.transform.position = Morvex.Vector3.up * 2 + Morvex.Vector3.New(1)
        local seen = {[object.transform] = true}
        assert(seen[object:GetComponent(Morvex.Transform)] and Morvex.GameObject.Find("Box") == object)
        return tostring(object) .. tostring(object.transform.position))"),
              "Box (Morvex.GameObject)(1, 2, 0)");

    RunLua("Morvex.Object.DestroyImmediate(object)");
    Step();
    EXPECT_EQ(RunLua("return isnull(object)"), "true");
    EXPECT_THAT(LuaError("object:SetActive(true)"),
                HasSubstr("GameObject.SetActive: self: expected a GameObject, got a destroyed"));
}

}  // namespace
}  // namespace Testing
