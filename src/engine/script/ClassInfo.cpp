/*
 * Leads a script's call to the C++ overload that suits its arguments, and makes and recognises the
 * userdata that hold C++ values. Member::Call takes the argument count first, has an overload
 * chosen by it, fills in defaults on the stack and only then runs the overload. Standard
 * exceptions thrown on the way become Lua errors that carry the member's name. Boxes are told from
 * foreign userdata by the address of one static, which Box::Push writes and Box::At compares.
 */
#include "engine/script/ClassInfo.h"

#include <algorithm>
#include <climits>

#include "engine/script/Convert.h"
#include "engine/script/Runtime.h"

namespace Morvex::Lua {
namespace {

const char s_signature = 0;

// The variadic parameter may be left empty, so it is not required either: 4 parameters with 1
// default and a variadic end need 2.
int Required(const Overload& overload) { return overload.parameters - overload.defaults - overload.variadic; }

bool Takes(const Overload& overload, int count) {
    return count >= Required(overload) && (overload.variadic || count <= overload.parameters);
}

int CountMismatches(lua_State* L, const Overload& overload, int count) {
    int mismatches = 0;
    // Looks only at arguments that were passed and have a parameter of their own; the rest of a
    // variadic tail is not matched. A nil where a default exists fits.
    for (int index = 1; index <= std::min(count, overload.parameters); ++index) {
        const bool usesDefault = index > Required(overload) && lua_isnil(L, index);
        mismatches += !usesDefault && !overload.matchers[index - 1](L, index);
    }
    return mismatches;
}

/// The first that fits. If none does, the nearest one, whose conversions then say what is wrong.
const Overload* Choose(lua_State* L, const std::vector<Overload>& overloads, int count) {
    if (overloads.size() == 1) return Takes(overloads[0], count) ? &overloads[0] : nullptr;
    const Overload* best = nullptr;
    int fewest = INT_MAX;
    for (const Overload& overload : overloads) {
        const int mismatches = Takes(overload, count) ? CountMismatches(L, overload, count) : INT_MAX;
        if (mismatches == 0) return &overload;
        // Strictly fewer, so the earlier overload wins a tie: 2, 1, 1 gives the second. Those that
        // cannot take the count stay at INT_MAX and are never picked.
        if (mismatches < fewest) best = &overload, fewest = mismatches;
    }
    return best;
}

void FillDefaults(lua_State* L, const Overload& overload) {
    lua_settop(L, overload.parameters);
    for (int nth = 0; nth < overload.defaults; ++nth) {
        // With 3 parameters and 2 defaults, these are indices 2 and 3. An explicit nil gets the
        // default as well.
        const int index = Required(overload) + 1 + nth;
        if (!lua_isnil(L, index)) continue;
        overload.pushDefault(L, nth);
        lua_replace(L, index);
    }
}

[[noreturn]] void ThrowWrongCount(const Member& member, int count) {
    // Counts in messages leave the object out: a method with 3 parameters and 1 default "takes 1
    // to 2 arguments".
    const int self = member.kind == MemberKind::Method;
    if (count < self) throw Error("needs an object: call it with ':'");
    if (member.overloads.size() > 1) throw Error("no overload takes {} arguments", count - self);
    const int least = Required(member.overloads[0]) - self, most = member.overloads[0].parameters - self;
    const std::string wanted = least == most ? std::to_string(most) : fmt::format("{} to {}", least, most);
    throw Error("takes {} argument{}, got {}", wanted, wanted == "1" ? "" : "s", count - self);
}

std::string NameOfArgument(MemberKind kind, int index) {
    const int self = kind == MemberKind::Method || kind == MemberKind::Getter || kind == MemberKind::Setter;
    if (index <= self) return "self";
    if (kind == MemberKind::Setter || kind == MemberKind::StaticSetter) return "value";
    return fmt::format("argument {}", index - self);
}

}  // namespace

int Member::Call(lua_State* L) const {
    const int count = lua_gettop(L);
    try {
        const Overload* overload = Choose(L, overloads, count);
        if (!overload) ThrowWrongCount(*this, count);
        if (overload->defaults > 0) FillDefaults(L, *overload);
        return overload->call(L, *overload);
    } catch (const ConversionError& error) {
        // An index above the original count is a temporary, such as a list element, and another
        // state has its own numbering. Neither can be named as an argument.
        if (error.state != L || error.index > count) return Raise(L, error, qualifiedName);
        return Raise(L, error, qualifiedName + ": " + NameOfArgument(kind, error.index));
    } catch (const std::exception& error) {
        return Raise(L, error, qualifiedName);
    }
}

Box* Box::At(lua_State* L, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    // The size comes before the signature: light userdata has length 0, so its pointer is not
    // followed.
    return box && lua_objlen(L, index) >= sizeof(Box) && box->signature == &s_signature ? box : nullptr;
}

Box& Box::Push(lua_State* L, ClassInfo& info, Kind kind, size_t payloadSize) {
    Box& box = *new (lua_newuserdata(L, sizeof(Box) + payloadSize)) Box{&s_signature, &info, kind};
    Runtime::Of(L).PushInstanceMetatable(L, info);
    lua_setmetatable(L, -2);
    return box;
}

}  // namespace Morvex::Lua
