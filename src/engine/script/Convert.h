#pragma once

#include <luajit-2.1/lua.hpp>

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/script/ClassInfo.h"
#include "engine/script/LuaValue.h"

/// How C++ values become script values and back. docs/scripting.md has the rules as a script sees them.
namespace Morvex::Lua {

/// Specialise it to give a type a script form of its own. It has `Matches` (does the value fit exactly? picks among
/// overloads), `Read` (throws a ConversionError; stack indices are positive) and `Push`.
template <class T>
struct Converter;

template <class T>
decltype(auto) Read(lua_State* L, int index) {
    return Converter<std::remove_cvref_t<T>>::Read(L, index);
}

template <class T>
void Push(lua_State* L, const T& value) {
    Converter<std::decay_t<const T>>::Push(L, value);
}

class ConversionError : public Error {
public:
    /// "expected <wanted>, got <what is at index>"
    ConversionError(lua_State* L, int index, std::string_view wanted);

    lua_State* state;
    int index;
};

/// Restores the height of the stack.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) : _state(L), _top(lua_gettop(L)) {}
    ~StackGuard() { lua_settop(_state, _top); }
    StackGuard(const StackGuard&) = delete;

private:
    lua_State* _state;
    int _top;
};

/// "a number", "a Transform", "nil": the value at `index`, for messages.
std::string Describe(lua_State* L, int index);
/// Calls the function below its arguments on the stack. A script error is thrown as an Error with its stack trace.
void CallProtected(lua_State* L, int arguments, int results);
/// Turns a C++ exception into a Lua error.
int Raise(lua_State* L, const std::exception& exception, const std::string& context = "");

/// For hand-written C functions that may throw.
template <lua_CFunction kFunction>
int Protected(lua_State* L) {
    try {
        return kFunction(L);
    } catch (const std::exception& exception) {
        return Raise(L, exception);
    }
}

/// Calls a script function. One that is nil or gone gives a default result, and so does a result of nil.
template <class Result = void, class... Args>
Result Call(const LuaValue& function, const Args&... args) {
    lua_State* L = function.state();
    if (!L) return Result();
    const StackGuard guard(L);
    function.Push(L);
    (Push(L, args), ...);
    CallProtected(L, sizeof...(Args), !std::is_void_v<Result>);
    if constexpr (!std::is_void_v<Result>) return lua_isnil(L, -1) ? Result() : Result(Read<Result>(L, lua_gettop(L)));
}

/// A held value as a C++ value. Throws when it does not convert, and for nil.
template <class T>
T As(const LuaValue& value) {
    lua_State* L = value.state();
    if (!L) throw Error("expected a value, got nil");
    const StackGuard guard(L);
    value.Push(L);
    return Read<T>(L, lua_gettop(L));
}

/// The constructor that every delegate type shares: (function) or (function, table passed first on each call).
int NewDelegate(lua_State* L);
/// Makes a delegate let go of its function; calling it does nothing from then on. Other values are left alone.
void DisposeDelegate(const LuaValue& delegate);

namespace Detail {

bool IsWholeNumber(lua_State* L, int index);
double ReadNumber(lua_State* L, int index);
int64_t ReadInteger(lua_State* L, int index, int64_t min, int64_t max);
uint64_t ReadUint64(lua_State* L, int index);
void PushInteger(lua_State* L, int64_t value);
void PushInteger(lua_State* L, uint64_t value);
int64_t ReadEnum(lua_State* L, int index, const std::type_info& type, int64_t min, int64_t max);
std::string_view ReadText(lua_State* L, int index);
void RequireType(lua_State* L, int index, int type);

bool IsObject(lua_State* L, int index, ObjectType type);
Object& ReadObject(lua_State* L, int index, ObjectType type);
void PushObject(lua_State* L, const Object* object);

void* FindInstance(lua_State* L, int index, const std::type_info& type);
void* ReadInstance(lua_State* L, int index, const std::type_info& type);
const std::shared_ptr<void>& ReadOwner(lua_State* L, int index);
bool IsBound(lua_State* L, const std::type_info& type);
void PushShared(lua_State* L, std::shared_ptr<void> instance, const std::type_info& type);
Box& PushValueBox(lua_State* L, const std::type_info& type, size_t size);

template <class T>
void PushValue(lua_State* L, T value) {
    static_assert(alignof(T) <= alignof(Box));
    Box& box = PushValueBox(L, typeid(T), sizeof(T));
    box.instance = new (box.payload()) T(std::move(value));
    box.destroyPayload = [](void* payload) { static_cast<T*>(payload)->~T(); };
}

template <int kType>
struct OfType {
    static bool Matches(lua_State* L, int index) { return lua_type(L, index) == kType; }
};

struct AnyValue {
    static bool Matches(lua_State*, int) { return true; }
};

}  // namespace Detail

/// A bound class, by value or by reference; never nil. An engine object keeps its identity, anything else is copied.
template <class T>
struct Converter {
    static bool Matches(lua_State* L, int index) { return Detail::FindInstance(L, index, typeid(T)) != nullptr; }
    static T& Read(lua_State* L, int index) { return *static_cast<T*>(Detail::ReadInstance(L, index, typeid(T))); }
    static void Push(lua_State* L, const T& value) { Detail::PushValue(L, value); }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct Converter<T> {
    static bool Matches(lua_State* L, int index) { return Detail::IsObject(L, index, ObjectType::Of<T>()); }
    static T& Read(lua_State* L, int index) {
        return static_cast<T&>(Detail::ReadObject(L, index, ObjectType::Of<T>()));
    }
    static void Push(lua_State* L, const T& object) { Detail::PushObject(L, &object); }
};

/// An engine object or nil. A destroyed one reaches a script as nil, and is refused from one.
template <class T>
struct Converter<Ref<T>> {
    static bool Matches(lua_State* L, int index) {
        return lua_isnil(L, index) || Detail::IsObject(L, index, ObjectType::Of<T>());
    }
    static Ref<T> Read(lua_State* L, int index) {
        return lua_isnil(L, index) ? nullptr : dynamic_cast<T*>(&Detail::ReadObject(L, index, ObjectType::Of<T>()));
    }
    static void Push(lua_State* L, const Ref<T>& object) { Detail::PushObject(L, object.object()); }
};

/// An instance of a bound class that the script shares with the host, or nil.
template <class T>
struct Converter<std::shared_ptr<T>> {
    static bool Matches(lua_State* L, int index) { return lua_isnil(L, index) || Converter<T>::Matches(L, index); }
    static std::shared_ptr<T> Read(lua_State* L, int index) {
        if (lua_isnil(L, index)) return nullptr;
        T& instance = Converter<T>::Read(L, index);
        return {Detail::ReadOwner(L, index), &instance};
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& instance) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (T* whole = instance.get(); whole && Detail::IsBound(L, typeid(*whole))) {
                return Detail::PushShared(L, {instance, dynamic_cast<void*>(whole)}, typeid(*whole));
            }
        }
        Detail::PushShared(L, instance, typeid(T));
    }
};

template <>
struct Converter<bool> : Detail::OfType<LUA_TBOOLEAN> {
    static bool Read(lua_State* L, int index) {
        Detail::RequireType(L, index, LUA_TBOOLEAN);
        return lua_toboolean(L, index);
    }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

template <class T>
    requires std::is_floating_point_v<T>
struct Converter<T> : Detail::OfType<LUA_TNUMBER> {
    static T Read(lua_State* L, int index) { return static_cast<T>(Detail::ReadNumber(L, index)); }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, value); }
};

/// A fraction is cut off. A 64-bit integer may be decimal text, and becomes that when a number cannot hold it.
template <class T>
    requires std::is_integral_v<T>
struct Converter<T> {
    static bool Matches(lua_State* L, int index) { return Detail::IsWholeNumber(L, index); }
    static T Read(lua_State* L, int index) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
            return Detail::ReadUint64(L, index);
        } else {
            return static_cast<T>(
                Detail::ReadInteger(L, index, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        }
    }
    static void Push(lua_State* L, T value) {
        Detail::PushInteger(L, std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>(value));
    }
};

/// A number. Of a bound enumeration only its values are accepted.
template <class T>
    requires std::is_enum_v<T>
struct Converter<T> {
    using Limits = std::numeric_limits<std::underlying_type_t<T>>;

    static bool Matches(lua_State* L, int index) { return Detail::IsWholeNumber(L, index); }
    static T Read(lua_State* L, int index) {
        return static_cast<T>(Detail::ReadEnum(L, index, typeid(T), Limits::min(), Limits::max()));
    }
    static void Push(lua_State* L, T value) { Detail::PushInteger(L, static_cast<int64_t>(value)); }
};

/// A number is accepted as its text. Where nil is allowed too, use std::optional.
template <class T>
    requires std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> || std::is_same_v<T, const char*>
struct Converter<T> : Detail::OfType<LUA_TSTRING> {
    static T Read(lua_State* L, int index) { return T(Detail::ReadText(L, index)); }
    static void Push(lua_State* L, std::string_view text) {
        lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
    }
};

template <>
struct Converter<ByteSpan> : Detail::OfType<LUA_TSTRING> {
    static ByteSpan Read(lua_State* L, int index) { return AsBytes(Detail::ReadText(L, index)); }
    static void Push(lua_State* L, ByteSpan bytes) { Lua::Push(L, AsText(bytes)); }
};

template <>
struct Converter<Bytes> : Converter<ByteSpan> {
    static Bytes Read(lua_State* L, int index) { return ToBytes(Detail::ReadText(L, index)); }
};

template <>
struct Converter<std::nullptr_t> {
    static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

template <class T>
struct Converter<std::optional<T>> {
    static bool Matches(lua_State* L, int index) { return lua_isnil(L, index) || Converter<T>::Matches(L, index); }
    static std::optional<T> Read(lua_State* L, int index) {
        return lua_isnil(L, index) ? std::nullopt : std::optional<T>(Lua::Read<T>(L, index));
    }
    static void Push(lua_State* L, const std::optional<T>& value) { value ? Lua::Push(L, *value) : lua_pushnil(L); }
};

/// Lists are tables that count from 1.
template <class T>
struct ListConverter : Detail::OfType<LUA_TTABLE> {
    static std::vector<T> Read(lua_State* L, int index) {
        Detail::RequireType(L, index, LUA_TTABLE);
        std::vector<T> list;
        for (int i = 1, count = static_cast<int>(lua_objlen(L, index)); i <= count; ++i) {
            lua_rawgeti(L, index, i);
            list.push_back(Lua::Read<T>(L, lua_gettop(L)));
            lua_pop(L, 1);
        }
        return list;
    }
    template <class List>
    static void Push(lua_State* L, const List& list) {
        lua_createtable(L, static_cast<int>(list.size()), 0);
        for (int i = 0; const T& item : list) {
            Lua::Push(L, item);
            lua_rawseti(L, -2, ++i);
        }
    }
};

template <class T>
struct Converter<std::vector<T>> : ListConverter<T> {};
template <class T>
struct Converter<std::span<const T>> : ListConverter<T> {};

template <class T, size_t kSize>
struct Converter<std::array<T, kSize>> : ListConverter<T> {
    static std::array<T, kSize> Read(lua_State* L, int index) {
        const std::vector<T> list = ListConverter<T>::Read(L, index);
        if (list.size() != kSize) throw ConversionError(L, index, "a list of " + std::to_string(kSize));
        std::array<T, kSize> items;
        for (size_t i = 0; i < kSize; ++i) items[i] = list[i];
        return items;
    }
};

template <class Map>
    requires requires { typename Map::mapped_type; }
struct Converter<Map> : Detail::OfType<LUA_TTABLE> {
    static Map Read(lua_State* L, int index) {
        Detail::RequireType(L, index, LUA_TTABLE);
        Map map;
        for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 2)) {
            lua_pushvalue(L, -2);  // reading a number as text would change the key under lua_next
            const int key = lua_gettop(L);
            map.emplace(Lua::Read<typename Map::key_type>(L, key), Lua::Read<typename Map::mapped_type>(L, key - 1));
        }
        return map;
    }
    template <class Pairs>
    static void Push(lua_State* L, const Pairs& pairs) {
        lua_newtable(L);
        for (const auto& [key, value] : pairs) {
            Lua::Push(L, key);
            Lua::Push(L, value);
            lua_rawset(L, -3);
        }
    }
};

template <>
struct Converter<LuaValue> : Detail::AnyValue {
    static LuaValue Read(lua_State* L, int index) { return {L, index}; }
    static void Push(lua_State* L, const LuaValue& value) { value.Push(L); }
};

/// As a last parameter: all remaining arguments.
struct Arguments : std::vector<LuaValue> {};

template <>
struct Converter<Arguments> : Detail::AnyValue {
    static Arguments Read(lua_State* L, int index);
};

/// Plain data of any shape: nil, booleans, numbers, strings and tables of those.
template <>
struct Converter<Json> : Detail::AnyValue {
    static Json Read(lua_State* L, int index);
    static void Push(lua_State* L, const Json& json);
};

/// A class table, given where a type is meant.
template <>
struct Converter<ObjectType> : Detail::OfType<LUA_TTABLE> {
    static ObjectType Read(lua_State* L, int index);
};

template <>
struct Converter<ComponentFactory> : Detail::OfType<LUA_TTABLE> {
    static ComponentFactory Read(lua_State* L, int index);
};

/// A function, a delegate or nil. Reading the field back gives the same value; a callback of the host's reads as nil.
template <class Result, class... Args>
struct Converter<Callback<Result(Args...)>> {
    using Type = Callback<Result(Args...)>;

    static bool Matches(lua_State* L, int index) { return lua_isnil(L, index) || lua_isfunction(L, index); }
    static Type Read(lua_State* L, int index) {
        if (lua_isnil(L, index)) return nullptr;
        Detail::RequireType(L, index, LUA_TFUNCTION);
        typename Type::Target* target = new ScriptTarget(L, index);
        return Type(std::shared_ptr<typename Type::Target>(target));
    }
    static void Push(lua_State* L, const Type& callback) {
        const auto* target = dynamic_cast<const ScriptTarget*>(callback.target());
        target ? target->function.Push(L) : lua_pushnil(L);
    }

private:
    struct ScriptTarget final : Type::Target {
        ScriptTarget(lua_State* L, int index) : function(L, index), address(lua_topointer(L, index)) {}
        Result Call(Args... args) override { return Lua::Call<Result>(function, args...); }
        const void* identity() const override { return address; }

        LuaValue function;
        const void* address;
    };
};

}  // namespace Morvex::Lua
