#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/script/ClassInfo.h"

namespace Morvex::Lua {

/// The binding run-time's side of one Lua state: the interpreter and the classes bound to it. Values held from C++
/// share it, so that they can tell when the interpreter is gone.
class Runtime : public std::enable_shared_from_this<Runtime> {
public:
    Runtime();
    void Close();
    static Runtime& Of(lua_State* L);

    /// The class of that qualified name; made empty when it is not known yet.
    ClassInfo& Named(const std::string& qualifiedName);
    void Attach(ClassInfo& info, const std::type_info& type);
    /// For a type that is not bound, Find gives null and Get throws.
    ClassInfo* Find(const std::type_info& type) const;
    ClassInfo& Get(const std::type_info& type) const;
    ClassInfo* BaseOf(const ClassInfo& info) const { return info.base ? Find(*info.base) : nullptr; }
    /// The most derived bound class that the object belongs to.
    ClassInfo& ClassOf(const Object& object);
    /// Looks in the class and then in its bases.
    const Member* FindMember(const ClassInfo& info, MemberKind kind, std::string_view name) const;
    /// In the order of their first mention.
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return _classes; }

    void PushInstanceMetatable(lua_State* L, ClassInfo& info);
    /// Turns the table on top of the stack into the table of a class.
    void MakeClassTable(lua_State* L, ClassInfo& info);
    /// The table that maps the addresses of objects to their script values, without keeping those alive.
    void PushIdentityTable(lua_State* L) const;

    lua_State* main;
    bool open = true;
    int callDepth = 0;
    /// The error that is passing through C++ or being handled, so that its innermost stack trace is the one reported.
    std::string errorMessage, errorTrace;

private:
    std::vector<std::unique_ptr<ClassInfo>> _classes;
    std::unordered_map<std::string, ClassInfo*> _byName;
    std::unordered_map<const std::type_info*, ClassInfo*> _byType, _nearestByType;
    int _identityTable;
    int _makeAccessors;
};

}  // namespace Morvex::Lua
