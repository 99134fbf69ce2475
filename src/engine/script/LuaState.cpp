/*
 * Loads script code onto the Lua stack as a function, runs it in a protected call and hands the
 * result out as a LuaValue, which keeps it alive once it has left the stack. Files come through
 * LuaFileUtils, both for direct runs and for the searcher that the constructor installs behind
 * `require`. The interpreter is reached through a Runtime shared with the held values, so clearing
 * its `open` flag turns them to nil.
 */
#include "engine/script/LuaState.h"

#include "engine/base/Application.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/script/Convert.h"
#include "engine/script/LuaFileUtils.h"
#include "engine/script/Runtime.h"
#include "engine/script/modules/Modules.h"

namespace Morvex {
namespace {

void PushChunk(lua_State* L, std::string_view code, const std::string& chunkName) {
    if (luaL_loadbuffer(L, code.data(), code.size(), chunkName.c_str()) != 0) throw Error("{}", lua_tostring(L, -1));
}

void PushFile(lua_State* L, ByteSpan code, const std::string& fileName) {
    // Lua takes "@" as the mark of a file name and "=" as that of a name to show as it is.
    // "ui/main" gives "@ui/main.lua", so error messages point to the file.
    PushChunk(L, AsText(code), "@" + LuaFileUtils::WithExtension(fileName));
}

LuaValue RunChunk(lua_State* L) {
    // Exactly one result is asked for, so a chunk that returns nothing yields nil and one that
    // returns several keeps the first.
    Lua::CallProtected(L, 0, 1);
    return LuaValue(L, -1);
}

/// The searcher of `require`: gives the module's chunk, or the places that were tried.
int SearchModule(lua_State* L) {
    const std::string fileName = Strings::ReplaceAll(luaL_checkstring(L, 1), ".", "/");
    const LuaFileUtils& files = LuaFileUtils::Instance();
    if (const auto code = files.ReadFile(fileName)) {
        PushFile(L, *code, fileName);
    } else {
        // `require` takes a string from a searcher as a reason to go on, and adds it to its own
        // error if none succeeds.
        Lua::Push(L, files.FindFileError(fileName));
    }
    return 1;
}

/// Keeps the searcher of preloaded modules and replaces those that look in the working folder and the system's.
void InstallSearcher(lua_State* L) {
    const Lua::StackGuard guard(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    // With the four loaders of Lua 5.1, slots 4 and 3 are cleared, 2 gets SearchModule and 1
    // stays. `require` stops at the first empty slot.
    for (int i = static_cast<int>(lua_objlen(L, -1)); i > 1; --i) {
        i == 2 ? lua_pushcfunction(L, Lua::Protected<SearchModule>) : lua_pushnil(L);
        lua_rawseti(L, -2, i);
    }
}

}  // namespace

LuaState::LuaState() : _runtime(std::make_shared<Lua::Runtime>()) {
    lua_State* L = handle();
    InstallSearcher(L);

    // The collector is stepped in a protected call, since a script's finalizer may raise.
    lua_pushcfunction(L, [](lua_State* L) {
        lua_gc(L, LUA_GCSTEP, static_cast<int>(lua_tointeger(L, 1)));
        return 0;
    });
    // The registry reference in the LuaValue keeps the function alive after the pop below.
    _collectStep = LuaValue(L, -1);
    lua_pop(L, 1);
}

LuaState::~LuaState() { _runtime->Close(); }

void LuaState::AddSearchPath(const std::string& folder) {
    const std::string path = Path::WithSlashes(folder);
    if (!Path::IsAbsolute(path)) throw Error("{} is not a full path", folder);
    LuaFileUtils::Instance().AddSearchPath(Path::Combine(path, "?.lua"), false);
}

void LuaState::Open(LuaLibrary library) {
    // Indexed by the enumerator's value, so the order must match LuaLibrary: CjsonSafe is 5 and
    // picks "cjson.safe".
    constexpr luaL_Reg kLibraries[] = {{"bit", luaopen_bit},          {"struct", Lua::OpenStruct},
                                       {"lsqlite3", Lua::OpenSqlite}, {"protobuf_c", Lua::OpenProtobuf},
                                       {"cjson", luaopen_cjson},      {"cjson.safe", luaopen_cjson_safe}};
    const auto [name, open] = kLibraries[static_cast<int>(library)];
    lua_State* L = handle();
    const Lua::StackGuard guard(L);
    // This registry table is also `package.loaded`, so `require` finds the module there without
    // asking a searcher.
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    Lua::CallProtected(L, 1, 1);
    lua_setfield(L, -2, name);
}

void LuaState::Start() {
    const std::string name = "morvex.lua";
    const auto own = LuaFileUtils::Instance().ReadFile(name);
    const Lua::StackGuard guard(handle());
    PushFile(handle(), own ? *own : File::ReadAllBytes(Application::BuiltInPath("scripts/" + name)), name);
    RunChunk(handle());
}

// Only the flag changes. Closing the interpreter is left to the destructor, since a script may
// still be running on it.
void LuaState::Dispose() { _runtime->open = false; }

LuaValue LuaState::DoString(std::string_view text, const std::string& chunkName) {
    const Lua::StackGuard guard(handle());
    PushChunk(handle(), text, "=" + chunkName);
    return RunChunk(handle());
}

LuaValue LuaState::DoFile(const std::string& fileName) {
    const LuaFileUtils& files = LuaFileUtils::Instance();
    const auto code = files.ReadFile(fileName);
    if (!code) throw Error("script '{}' not found:{}", fileName, files.FindFileError(fileName));
    const Lua::StackGuard guard(handle());
    PushFile(handle(), *code, fileName);
    return RunChunk(handle());
}

void LuaState::Require(const std::string& moduleName) { Lua::Call(GetFunction("require"), moduleName); }

LuaValue LuaState::GetFunction(const std::string& name) { return Find(name, LUA_TFUNCTION); }
LuaValue LuaState::GetTable(const std::string& name) { return Find(name, LUA_TTABLE); }

LuaValue LuaState::Find(const std::string& name, int type) {
    lua_State* L = handle();
    const Lua::StackGuard guard(L);
    // Protected, since a table on the way may have an __index that raises.
    lua_pushcfunction(L, [](lua_State* L) {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        for (const std::string_view key : Strings::Split(lua_tostring(L, 1), '.')) {
            // lua_pcall pads the missing result to nil, so a path that breaks midway ends as a
            // miss, not an error.
            if (!lua_istable(L, -1)) return 0;
            Lua::Push(L, key);
            lua_gettable(L, -2);
        }
        return 1;
    });
    Lua::Push(L, name);
    // An error on the way or a value of another type is a miss too: GetTable on a name that holds
    // a number gives nil.
    if (lua_pcall(L, 1, 1, 0) == 0 && lua_type(L, -1) == type) return LuaValue(L, -1);
    Log::Warning("The Lua {} {} does not exist", lua_typename(L, type), name);
    return {};
}

void LuaState::CollectStep(int size) {
    lua_State* L = handle();
    const Lua::StackGuard guard(L);
    _collectStep.Push(L);
    lua_pushinteger(L, size);
    Lua::CallProtected(L, 1, 0);
}

int LuaState::MemoryCount() const { return lua_gc(handle(), LUA_GCCOUNT, 0); }
lua_State* LuaState::handle() const { return _runtime->main; }

}  // namespace Morvex
