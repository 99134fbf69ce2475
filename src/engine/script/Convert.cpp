/*
 * Moves values between the Lua stack and C++ for the converter templates, which pass in the type
 * and the limits. Engine objects and shared instances are entered in an identity table by address,
 * so pushing one again finds the script value it already has; plain values get a new box on each
 * push. Reading goes the other way, from the box to the object or instance, with a check of its
 * class. A value that does not fit raises a ConversionError that remembers its stack index, from
 * which Member::Call works out the argument's name.
 */
#include "engine/script/Convert.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/script/Runtime.h"

namespace Morvex::Lua {
namespace {

// Up to here a double holds each integer exactly; 2^53 + 1 would already come out as 2^53.
constexpr int64_t kLargestExact = int64_t{1} << 53;

// Goes by the first letter, so the noun must not be empty.
std::string WithArticle(std::string_view noun) {
    return fmt::format("{} {}", std::string_view("AEIOaeiou").find(noun[0]) == std::string_view::npos ? "a" : "an",
                       noun);
}

std::string DescribeType(lua_State* L, const std::type_info& type) {
    const ClassInfo* info = Runtime::Of(L).Find(type);
    return WithArticle(info ? info->name : TypeName(type));
}

/// Pushes the script value that already stands for `address` and gives its box; pushes nothing when there is none.
Box* PushKnown(lua_State* L, const void* address) {
    Runtime::Of(L).PushIdentityTable(L);
    lua_pushnumber(L, static_cast<double>(reinterpret_cast<uintptr_t>(address)));
    lua_rawget(L, -2);
    // Drops the identity table from under the result, leaving just the value, or a nil that is
    // popped below.
    lua_remove(L, -2);
    Box* box = Box::At(L, -1);
    if (!box) lua_pop(L, 1);
    return box;
}

/// Pushes a new script value that stands for `address` from now on, kept alive by `holder`.
template <class Holder>
Box& PushNew(lua_State* L, const void* address, ClassInfo& info, Box::Kind kind, Holder holder) {
    Box& box = Box::Push(L, info, kind, sizeof(Holder));
    new (box.payload()) Holder(std::move(holder));
    // Box does not store the holder's type, so this function keeps it. It is set once the holder
    // exists; until then the box has nothing to destroy.
    box.destroyPayload = [](void* payload) { static_cast<Holder*>(payload)->~Holder(); };

    Runtime::Of(L).PushIdentityTable(L);
    lua_pushnumber(L, static_cast<double>(reinterpret_cast<uintptr_t>(address)));
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return box;
}

Object* FindObject(lua_State* L, int index, ObjectType type) {
    Box* box = Box::At(L, index);
    Object* object = box && box->kind == Box::Kind::Object ? box->handle().object() : nullptr;
    // Comparing the type_info addresses is a shortcut for the exact class; matches decides for
    // derived ones.
    return object && (&typeid(*object) == type.id || type.matches(*object)) ? object : nullptr;
}

const ClassInfo* ClassOfTable(lua_State* L, int index) {
    // luaL_getmetafield pushes nothing when the field is missing, so returning here leaves the
    // stack as it was.
    if (!lua_istable(L, index) || !luaL_getmetafield(L, index, "__class")) return nullptr;
    const void* info = lua_islightuserdata(L, -1) ? lua_touserdata(L, -1) : nullptr;
    lua_pop(L, 1);
    return static_cast<const ClassInfo*>(info);
}

// The index must be positive, because elements are pushed above the table while it is read.
Json ReadJson(lua_State* L, int index, int depth) {
    constexpr int kMaxDepth = 100;
    switch (lua_type(L, index)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return Read<bool>(L, index);
        case LUA_TSTRING: return Detail::ReadText(L, index);
        case LUA_TNUMBER: {
            const double number = lua_tonumber(L, index);
            // 3.0 becomes an integer and 2.5 a real. NaN fails the first test and infinity the
            // second, so both stay real.
            const bool whole = number == std::trunc(number) && std::abs(number) <= kLargestExact;
            return whole ? Json(static_cast<int64_t>(number)) : Json(number);
        }
        case LUA_TTABLE: break;
        default: throw ConversionError(L, index, "plain data");
    }
    // This is also what ends the recursion for a table that contains itself.
    if (depth == kMaxDepth) throw Error("a table is nested too deeply, or holds itself");

    const int length = static_cast<int>(lua_objlen(L, index));
    // Any length makes it a list, and then its other keys are left out: {10, 20, x = 1} gives [10,
    // 20]. An empty table becomes an object.
    Json json = length > 0 ? Json::Array() : Json::Object();
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L, index, i);
        json.Add(ReadJson(L, lua_gettop(L), depth + 1));
        lua_pop(L, 1);
    }
    if (length > 0) return json;
    for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 2)) {
        // ReadText turns a number into text in its stack slot, which would confuse lua_next if it
        // were the key itself. The copy is on top, the value just below it.
        lua_pushvalue(L, -2);
        json.Set(Detail::ReadText(L, lua_gettop(L)), ReadJson(L, lua_gettop(L) - 1, depth + 1));
    }
    return json;
}

}  // namespace

ConversionError::ConversionError(lua_State* L, int index, std::string_view wanted)
    : Error("expected {}, got {}", wanted, Describe(L, index)), state(L), index(index) {}

std::string Describe(lua_State* L, int index) {
    if (Box* box = Box::At(L, index)) {
        // The box keeps its class after the object is gone, so the message can still name it.
        const bool destroyed = box->kind == Box::Kind::Object && !box->handle();
        return destroyed ? "a destroyed " + box->info->name : WithArticle(box->info->name);
    }
    if (const ClassInfo* info = ClassOfTable(L, index)) return "the class " + info->name;
    if (lua_type(L, index) == LUA_TNUMBER) return fmt::format("the number {}", lua_tonumber(L, index));
    return lua_isnoneornil(L, index) ? "nil" : fmt::format("a {}", luaL_typename(L, index));
}

bool Detail::IsWholeNumber(lua_State* L, int index) {
    // NaN fails, being unequal to itself. Infinity passes here, but ReadInteger and ReadUint64
    // refuse it.
    return lua_type(L, index) == LUA_TNUMBER && lua_tonumber(L, index) == std::trunc(lua_tonumber(L, index));
}

double Detail::ReadNumber(lua_State* L, int index) {
    // Without this check lua_tonumber would accept text such as "12" and give 0 for a table.
    RequireType(L, index, LUA_TNUMBER);
    return lua_tonumber(L, index);
}

int64_t Detail::ReadInteger(lua_State* L, int index, int64_t min, int64_t max) {
    std::optional<int64_t> value;
    // Text is taken only where the upper limit is that of a 64-bit integer, the counterpart of
    // what PushInteger writes for large values.
    if (max == INT64_MAX && lua_type(L, index) == LUA_TSTRING) {
        value = Strings::ParseInt64(ReadText(L, index));
    } else if (const double number = ReadNumber(L, index); number >= -0x1p63 && number < 0x1p63) {
        value = static_cast<int64_t>(number);
    }
    if (!value || value < min || value > max)
        throw ConversionError(L, index, fmt::format("an integer from {} to {}", min, max));
    return *value;
}

uint64_t Detail::ReadUint64(lua_State* L, int index) {
    // Text that does not parse falls through to the error below. A number must be at least 0
    // before it is cut, so -0.5 is refused.
    if (lua_type(L, index) == LUA_TSTRING) {
        if (const auto value = Strings::ParseUint64(ReadText(L, index))) return *value;
    } else if (const double number = ReadNumber(L, index); number >= 0 && number < 0x1p64) {
        return static_cast<uint64_t>(number);
    }
    throw ConversionError(L, index, "an integer that is not negative");
}

void Detail::PushInteger(lua_State* L, int64_t value) {
    const bool exact = value >= -kLargestExact && value <= kLargestExact;
    // Larger values go out as decimal text to keep their last digits: 9007199254740993 would
    // otherwise arrive as 9007199254740992.
    exact ? lua_pushnumber(L, static_cast<double>(value)) : Push(L, std::to_string(value));
}

void Detail::PushInteger(lua_State* L, uint64_t value) {
    value <= kLargestExact ? lua_pushnumber(L, static_cast<double>(value)) : Push(L, std::to_string(value));
}

int64_t Detail::ReadEnum(lua_State* L, int index, const std::type_info& type, int64_t min, int64_t max) {
    const int64_t value = ReadInteger(L, index, min, max);
    const ClassInfo* info = Runtime::Of(L).Find(type);
    // An enumeration that is not bound, or has no list of values, accepts whatever fits the
    // limits.
    if (info && !info->enumValues.empty() && std::ranges::find(info->enumValues, value) == info->enumValues.end()) {
        throw ConversionError(L, index, "a value of " + info->name);
    }
    return value;
}

std::string_view Detail::ReadText(lua_State* L, int index) {
    size_t length = 0;
    // Converts a number to text in its stack slot. The view points into Lua's own string, so it
    // must not outlive that value; the length keeps embedded zeros.
    const char* text = lua_tolstring(L, index, &length);
    if (!text) throw ConversionError(L, index, "a string");
    return {text, length};
}

void Detail::RequireType(lua_State* L, int index, int type) {
    if (lua_type(L, index) != type) throw ConversionError(L, index, WithArticle(lua_typename(L, type)));
}

bool Detail::IsObject(lua_State* L, int index, ObjectType type) { return FindObject(L, index, type) != nullptr; }

Object& Detail::ReadObject(lua_State* L, int index, ObjectType type) {
    Object* object = FindObject(L, index, type);
    if (!object) throw ConversionError(L, index, DescribeType(L, *type.id));
    return *object;
}

void Detail::PushObject(lua_State* L, const Object* object) {
    Handle handle(object);
    if (!handle) return lua_pushnil(L);
    Runtime& runtime = Runtime::Of(L);
    ClassInfo& info = runtime.ClassOf(*object);
    if (Box* known = PushKnown(L, handle.identity()); !known) {
        // Read before the call, since the handle is moved from among its arguments, in no fixed
        // order.
        const void* address = handle.identity();
        PushNew(L, address, info, Box::Kind::Object, std::move(handle));
    } else if (std::exchange(known->info, &info) != &info) {
        // A transform that has become a UI rectangle is still the same script value.
        runtime.PushInstanceMetatable(L, info);
        lua_setmetatable(L, -2);
    }
}

void* Detail::FindInstance(lua_State* L, int index, const std::type_info& type) {
    const Box* box = Box::At(L, index);
    if (!box) return nullptr;
    void* instance = box->instance;
    // Climbs from the box's class to its bases. The pointer is converted at each step because a
    // base may lie at another address within the object. Boxes of engine objects have no instance
    // and give null.
    for (const ClassInfo* info = box->info; info && instance; info = Runtime::Of(L).BaseOf(*info)) {
        if (info->type == &type) return instance;
        instance = info->toBase ? info->toBase(instance) : nullptr;
    }
    return nullptr;
}

void* Detail::ReadInstance(lua_State* L, int index, const std::type_info& type) {
    void* instance = FindInstance(L, index, type);
    if (!instance) throw ConversionError(L, index, DescribeType(L, type));
    return instance;
}

const std::shared_ptr<void>& Detail::ReadOwner(lua_State* L, int index) {
    // The index must hold a box, which the shared_ptr converter ensures by reading the instance
    // first. The cast relies on PushShared, which stores each holder as shared_ptr<void>.
    Box& box = *Box::At(L, index);
    if (box.kind != Box::Kind::Shared) throw ConversionError(L, index, "an instance that can be shared");
    return *static_cast<std::shared_ptr<void>*>(box.payload());
}

bool Detail::IsBound(lua_State* L, const std::type_info& type) { return Runtime::Of(L).Find(type) != nullptr; }

void Detail::PushShared(lua_State* L, std::shared_ptr<void> instance, const std::type_info& type) {
    void* address = instance.get();
    if (!address) return lua_pushnil(L);
    ClassInfo& info = Runtime::Of(L).Get(type);
    // A shared holder has a count to give up when the box goes, so a class without a finalizer is
    // refused.
    if (!info.needsFinalizer) throw Error("{} is a value and cannot be shared", info.name);
    if (const Box* known = PushKnown(L, address)) {
        // Two objects can have one address, such as a struct and its first member, so the class
        // must agree too. Otherwise the new box takes over the entry in the identity table.
        if (known->info == &info) return;
        lua_pop(L, 1);
    }
    PushNew(L, address, info, Box::Kind::Shared, std::move(instance)).instance = address;
}

Box& Detail::PushValueBox(lua_State* L, const std::type_info& type, size_t size) {
    return Box::Push(L, Runtime::Of(L).Get(type), Box::Kind::Value, size);
}

Arguments Converter<Arguments>::Read(lua_State* L, int index) {
    Arguments arguments;
    // The index runs on to the top of the stack, so with nothing left the list is empty.
    for (; index <= lua_gettop(L); ++index) arguments.emplace_back(L, index);
    return arguments;
}

Json Converter<Json>::Read(lua_State* L, int index) { return ReadJson(L, index, 0); }

void Converter<Json>::Push(lua_State* L, const Json& json) {
    // Lists and objects come back here for each element. A null member is set as nil, which leaves
    // its key out of the Lua table.
    switch (json.kind()) {
        case Json::Kind::Null: return lua_pushnil(L);
        case Json::Kind::Bool: return Lua::Push(L, json.AsBool());
        case Json::Kind::Integer: return Lua::Push(L, json.AsInt64());
        case Json::Kind::Real: return Lua::Push(L, json.AsDouble());
        case Json::Kind::String: return Lua::Push(L, json.AsString());
        case Json::Kind::Array: return Lua::Push(L, json.items());
        case Json::Kind::Object: return Converter<std::map<std::string, Json>>::Push(L, json.members());
    }
}

ObjectType Converter<ObjectType>::Read(lua_State* L, int index) {
    const ClassInfo* info = ClassOfTable(L, index);
    // Class tables of enumerations and plain values have no matches function, and so are refused.
    if (!info || !info->matches) throw ConversionError(L, index, "the class table of an engine object");
    return {info->type, info->matches};
}

ComponentFactory Converter<ComponentFactory>::Read(lua_State* L, int index) {
    const ClassInfo* info = ClassOfTable(L, index);
    // A component that scripts may not add has a class table but no factory, and ends up here too.
    if (!info || !info->create) throw ConversionError(L, index, "the class table of a component");
    return info->create;
}

}  // namespace Morvex::Lua
