#include "engine/script/Runtime.h"

#include "engine/script/Convert.h"

namespace Morvex::Lua {
namespace {

constexpr int kRuntimeKey = -7;  // luaL_ref hands out positive keys only

// Members are resolved in C++ on first use and cached in these tables. The look-up itself is Lua, which the JIT
// compiles, so that a method call crosses into C++ only once.
constexpr std::string_view kAccessors = R"lua(
local resolveRead, resolveWrite = ...
local methods, getters, setters = {}, {}, {}
local function index(self, key)
    local method = methods[key]
    if method then return method end
    local getter = getters[key]
    if getter then return getter(self) end
    return resolveRead(self, key, methods, getters)
end
local function newindex(self, key, value)
    local setter = setters[key]
    if setter then return setter(self, value) end
    return resolveWrite(self, key, value, setters)
end
return index, newindex
)lua";

template <class T>
T& Upvalue(lua_State* L) {
    return *static_cast<T*>(lua_touserdata(L, lua_upvalueindex(1)));
}

void PushClosure(lua_State* L, lua_CFunction function, const void* upvalue) {
    lua_pushlightuserdata(L, const_cast<void*>(upvalue));
    lua_pushcclosure(L, function, 1);
}

void PushMember(lua_State* L, const Member& member) {
    PushClosure(L, [](lua_State* L) { return Upvalue<const Member>(L).Call(L); }, &member);
}

/// The accessors below all have the class as their upvalue and the member's name as their second argument.
std::string Key(lua_State* L) { return lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : Describe(L, 2); }

const Member* Resolve(lua_State* L, MemberKind kind) {
    return Runtime::Of(L).FindMember(Upvalue<ClassInfo>(L), kind, Key(L));
}

/// Stores the member's function under its name in the table at `cache`, and leaves it on the stack.
void Remember(lua_State* L, const Member& member, int cache) {
    luaL_checktype(L, cache, LUA_TTABLE);
    PushMember(L, member);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    lua_rawset(L, cache);
}

int RefuseAccess(lua_State* L, bool exists) {
    const char* format = exists ? "%s.%s cannot be assigned" : "%s has no member '%s'";
    return luaL_error(L, format, Upvalue<ClassInfo>(L).name.c_str(), Key(L).c_str());
}

int ReadInstanceMember(lua_State* L) {
    if (const Member* getter = Resolve(L, MemberKind::Getter)) {
        Remember(L, *getter, 4);
        lua_settop(L, 1);
        return getter->Call(L);
    }
    const Member* method = Resolve(L, MemberKind::Method);
    if (!method) return RefuseAccess(L, false);
    Remember(L, *method, 3);
    return 1;
}

int WriteInstanceMember(lua_State* L) {
    const Member* setter = Resolve(L, MemberKind::Setter);
    if (!setter) return RefuseAccess(L, Resolve(L, MemberKind::Getter) || Resolve(L, MemberKind::Method));
    Remember(L, *setter, 4);
    lua_settop(L, 3);
    lua_remove(L, 2);
    return setter->Call(L);
}

int ReadStaticMember(lua_State* L) {
    if (const Member* getter = Resolve(L, MemberKind::StaticGetter)) {
        lua_settop(L, 0);
        return getter->Call(L);
    }
    const Member* function = Resolve(L, MemberKind::Static);
    if (!function) function = Resolve(L, MemberKind::Method);
    if (!function) return RefuseAccess(L, false);
    Remember(L, *function, 1);
    return 1;
}

int WriteStaticMember(lua_State* L) {
    const Member* setter = Resolve(L, MemberKind::StaticSetter);
    if (!setter) return RefuseAccess(L, Resolve(L, MemberKind::StaticGetter) || Resolve(L, MemberKind::Static));
    lua_insert(L, 1);
    lua_settop(L, 1);
    return setter->Call(L);
}

int Finalize(lua_State* L) {
    if (Box* box = Box::At(L, 1)) {
        box->signature = nullptr;  // a finalizer of the script's may still hold the userdata
        if (box->destroyPayload) box->destroyPayload(box->payload());
    }
    return 0;
}

int ToText(lua_State* L) {
    Box* box = Box::At(L, 1);
    if (!box || box->kind != Box::Kind::Object) {
        Push(L, Upvalue<ClassInfo>(L).qualifiedName);
    } else {
        const Object* object = box->handle().object();
        Push(L, fmt::format("{} ({})", object ? object->name() : "destroyed", box->info->qualifiedName));
    }
    return 1;
}

void SetAccessor(lua_State* L, const char* event, lua_CFunction function, ClassInfo& info) {
    PushClosure(L, function, &info);
    lua_setfield(L, -2, event);
}

/// Keeps scripts from reaching the metatable, whose finalizer they could otherwise call.
void Seal(lua_State* L, const ClassInfo& info) {
    Push(L, info.qualifiedName);
    lua_setfield(L, -2, "__metatable");
}

}  // namespace

Runtime::Runtime() : main(luaL_newstate()) {
    lua_State* L = main;
    if (!L) throw Error("There is not enough memory for a Lua state");
    // Pushing a callback's arguments may run a script's finalizer outside any protected call. Lua would exit if it
    // raises.
    lua_atpanic(L, [](lua_State* L) -> int {
        const std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "the script failed";
        lua_pop(L, 1);
        throw Error("{}", message);
    });
    luaL_openlibs(L);
    lua_pushlightuserdata(L, this);
    lua_rawseti(L, LUA_REGISTRYINDEX, kRuntimeKey);

    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    _identityTable = luaL_ref(L, LUA_REGISTRYINDEX);

    luaL_loadbuffer(L, kAccessors.data(), kAccessors.size(), "=[binding]");
    _makeAccessors = luaL_ref(L, LUA_REGISTRYINDEX);
}

void Runtime::Close() {
    open = false;
    lua_close(std::exchange(main, nullptr));
    _classes.clear();
}

Runtime& Runtime::Of(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, kRuntimeKey);
    auto* runtime = static_cast<Runtime*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *runtime;
}

ClassInfo& Runtime::Named(const std::string& qualifiedName) {
    ClassInfo*& info = _byName[qualifiedName];
    if (!info) {
        info = _classes.emplace_back(std::make_unique<ClassInfo>()).get();
        info->qualifiedName = qualifiedName;
        info->name = qualifiedName.substr(qualifiedName.rfind('.') + 1);
    }
    return *info;
}

void Runtime::Attach(ClassInfo& info, const std::type_info& type) {
    if (info.type || Find(type)) throw Error("{} is bound twice", info.qualifiedName);
    info.type = &type;
    _byType[&type] = &info;
    _nearestByType.clear();
}

ClassInfo* Runtime::Find(const std::type_info& type) const {
    const auto found = _byType.find(&type);
    return found == _byType.end() ? nullptr : found->second;
}

ClassInfo& Runtime::Get(const std::type_info& type) const {
    ClassInfo* info = Find(type);
    if (!info) throw Error("{} is not available to scripts", TypeName(type));
    return *info;
}

ClassInfo& Runtime::ClassOf(const Object& object) {
    ClassInfo*& nearest = _nearestByType[&typeid(object)];
    if (nearest || (nearest = Find(typeid(object)))) return *nearest;

    int deepest = 0;
    for (const auto& candidate : _classes) {
        if (!candidate->matches || !candidate->matches(object)) continue;
        int depth = 0;
        for (const ClassInfo* step = candidate.get(); step; step = BaseOf(*step)) ++depth;
        if (depth > deepest) nearest = candidate.get(), deepest = depth;
    }
    return nearest ? *nearest : Get(typeid(object));
}

const Member* Runtime::FindMember(const ClassInfo& info, MemberKind kind, std::string_view name) const {
    for (const ClassInfo* step = &info; step; step = BaseOf(*step)) {
        if (const auto member = step->of(kind).find(name); member != step->of(kind).end()) return &member->second;
        if (name == "New") break;  // a constructor is not inherited
    }
    return nullptr;
}

void Runtime::PushInstanceMetatable(lua_State* L, ClassInfo& info) {
    if (info.metatable) return lua_rawgeti(L, LUA_REGISTRYINDEX, info.metatable);

    lua_newtable(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, _makeAccessors);
    PushClosure(L, ReadInstanceMember, &info);
    PushClosure(L, WriteInstanceMember, &info);
    lua_call(L, 2, 2);
    lua_setfield(L, -3, "__newindex");
    lua_setfield(L, -2, "__index");
    SetAccessor(L, "__tostring", ToText, info);
    if (info.needsFinalizer) SetAccessor(L, "__gc", Finalize, info);
    for (const ClassInfo* step = &info; step; step = BaseOf(*step)) {
        for (const auto& entry : step->of(MemberKind::Operator)) {
            PushMember(L, *FindMember(info, MemberKind::Operator, entry.first));
            lua_setfield(L, -2, entry.first.c_str());
        }
    }
    Seal(L, info);

    lua_pushvalue(L, -1);
    info.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
}

void Runtime::MakeClassTable(lua_State* L, ClassInfo& info) {
    lua_newtable(L);
    SetAccessor(L, "__index", ReadStaticMember, info);
    SetAccessor(L, "__newindex", WriteStaticMember, info);
    SetAccessor(L, "__tostring", ToText, info);
    Seal(L, info);
    lua_pushlightuserdata(L, &info);
    lua_setfield(L, -2, "__class");
    lua_setmetatable(L, -2);
}

void Runtime::PushIdentityTable(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, _identityTable); }

}  // namespace Morvex::Lua
