#pragma once

#include <functional>
#include <utility>

#include "engine/script/Convert.h"

/// Wraps C++ functions as overloads. Bindings meet only Defaults here; the rest is behind Module.h.
namespace Morvex::Lua {

struct DefaultArguments {
    int count = 0;
    Callback<void(lua_State*, int nth)> push;
};

/// The values of a function's last parameters, for a script that leaves them out or passes nil.
template <class... Values>
DefaultArguments Defaults(Values... values) {
    return {sizeof...(Values), [values...](lua_State* L, int nth) { ((nth-- == 0 ? Push(L, values) : void()), ...); }};
}

namespace Detail {

/// A parameter that points at something changeable is an output: it takes no argument and gives a further result.
template <class T>
constexpr bool kIsOutput = false;
template <class T>
constexpr bool kIsOutput<T*> = !std::is_const_v<T> && !std::is_function_v<T>;

template <class T>
struct Parameter {
    using Held = decltype(Converter<T>::Read(nullptr, 0));

    Parameter(lua_State* L, int index) : value(Converter<T>::Read(L, index)) {}
    static bool Matches(lua_State* L, int index) { return Converter<T>::Matches(L, index); }
    Held&& Get() { return static_cast<Held&&>(value); }
    int PushOutput(lua_State*) { return 0; }

    Held value;
};

template <class T>
    requires kIsOutput<T*>
struct Parameter<T*> {
    static_assert(!std::is_base_of_v<Object, T>, "take an engine object as a Ref or a reference");

    Parameter(lua_State*, int) {}
    static bool Matches(lua_State*, int) { return true; }
    T* Get() { return &value; }
    int PushOutput(lua_State* L) {
        Push(L, value);
        return 1;
    }

    T value{};
};

template <class T>
int PushResults(lua_State* L, const T& value) {
    Push(L, value);
    return 1;
}

template <class... Values>
int PushResults(lua_State* L, const std::tuple<Values...>& values) {
    std::apply([L](const auto&... value) { (Push(L, value), ...); }, values);
    return sizeof...(Values);
}

template <class Result, class... Params>
struct Signature {
    static constexpr bool kOutputs[] = {kIsOutput<Params>..., false};
    static constexpr int kInputs = (0 + ... + !kIsOutput<Params>);

    static constexpr int StackIndex(size_t parameter) {
        int index = 1;
        for (size_t i = 0; i < parameter; ++i) index += !kOutputs[i];
        return index;
    }

    static constexpr auto kMatchers = [] {
        std::array<Overload::Matcher, kInputs + 1> matchers{};
        size_t count = 0;
        ((matchers[count] = &Parameter<Params>::Matches, count += !kIsOutput<Params>), ...);
        return matchers;
    }();

    template <class Function>
    static int Invoke(lua_State* L, const Function& function, Parameter<Params>&&... parameters) {
        int results = 0;
        if constexpr (std::is_void_v<Result>) {
            std::invoke(function, parameters.Get()...);
        } else {
            results = PushResults(L, std::invoke(function, parameters.Get()...));
        }
        ((results += parameters.PushOutput(L)), ...);
        return results;
    }

    template <class Function, size_t... kPlaces>
    static Overload Wrap(const Function& function, std::index_sequence<kPlaces...>) {
        static_assert(std::is_trivially_destructible_v<Function> && sizeof(Function) <= sizeof(Overload::function));
        Overload overload{[](lua_State* L, const Overload& self) {
                              return Invoke(L, *reinterpret_cast<const Function*>(self.function),
                                            Parameter<Params>(L, StackIndex(kPlaces))...);
                          },
                          kMatchers.data(), kInputs, (std::is_same_v<Params, Arguments> || ...)};
        new (overload.function) Function(function);
        return overload;
    }
    using Places = std::index_sequence_for<Params...>;
};

template <class Result, class... Params>
using SignatureFor = Signature<Result, std::remove_cvref_t<Params>...>;

// Only the types of these matter. A member is called on the bound class `Self`, whichever base declares it.
template <class Self, class Result, class... Params>
SignatureFor<Result, Params...> SignatureOf(Result (*)(Params...));
template <class Self, class Result, class Owner, class... Params>
SignatureFor<Result, Self, Params...> SignatureOf(Result (Owner::*)(Params...));
template <class Self, class Result, class Owner, class... Params>
SignatureFor<Result, Self, Params...> SignatureOf(Result (Owner::*)(Params...) const);
template <class Self, class Value, class Owner>
    requires(!std::is_function_v<Value>)
SignatureFor<Value, Self> SignatureOf(Value Owner::*);

template <class Result, class Lambda, class... Params>
SignatureFor<Result, Params...> SignatureOfLambda(Result (Lambda::*)(Params...) const);
template <class Self, class Lambda>
decltype(SignatureOfLambda(&Lambda::operator())) SignatureOf(const Lambda&);

template <class Self, class Function>
Overload MakeOverload(const Function& function) {
    using Shape = decltype(SignatureOf<Self>(function));
    return Shape::Wrap(function, typename Shape::Places());
}

}  // namespace Detail
}  // namespace Morvex::Lua
