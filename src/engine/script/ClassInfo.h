#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

struct lua_State;

namespace Morvex::Lua {

/// One C++ function behind a member. Arguments are counted as the script passes them, `self` included.
struct Overload {
    using Matcher = bool (*)(lua_State*, int index);

    int (*call)(lua_State*, const Overload&);
    const Matcher* matchers;  // one for each parameter
    int parameters;
    bool variadic;  // the last parameter takes all that is left
    int defaults = 0;
    Callback<void(lua_State*, int nth)> pushDefault;
    alignas(void*) std::byte function[32];
};

enum class MemberKind { Method, Getter, Setter, Operator, Static, StaticGetter, StaticSetter, Count };

struct Member {
    /// Picks the overload that fits the arguments on the stack and calls it.
    int Call(lua_State* L) const;

    std::string qualifiedName;  // "Transform.SetParent"
    MemberKind kind;
    std::vector<Overload> overloads;
};

/// What the run-time knows of a bound class, enumeration or table of static functions.
struct ClassInfo {
    using Members = std::map<std::string, Member, std::less<>>;

    Members& of(MemberKind kind) { return members[static_cast<size_t>(kind)]; }
    const Members& of(MemberKind kind) const { return members[static_cast<size_t>(kind)]; }

    std::string name;
    std::string qualifiedName;  // "Morvex.UI.Image"
    const std::type_info* type = nullptr;
    const std::type_info* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    bool (*matches)(const Object&) = nullptr;  // for engine objects
    ComponentFactory create = nullptr;         // for components that scripts may add
    bool needsFinalizer = true;
    std::vector<int64_t> enumValues;  // empty when any number will do
    std::array<Members, static_cast<size_t>(MemberKind::Count)> members;
    int metatable = 0;  // a registry reference, once an instance has reached a script
};

/// The head of every userdata that stands for a C++ value. What keeps that value follows it.
struct Box {
    enum class Kind { Object, Shared, Value };

    /// Null unless the value at `index` is one of ours.
    static Box* At(lua_State* L, int index);
    /// Pushes a new userdata with room for `payloadSize` bytes, which the caller fills and then describes.
    static Box& Push(lua_State* L, ClassInfo& info, Kind kind, size_t payloadSize);

    void* payload() { return this + 1; }
    Handle& handle() { return *static_cast<Handle*>(payload()); }

    const void* signature;
    const ClassInfo* info;
    Kind kind;
    void* instance = nullptr;  // for Shared and Value
    void (*destroyPayload)(void*) = nullptr;
};

}  // namespace Morvex::Lua
