#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/script/LuaValue.h"

namespace Morvex {

namespace Lua {
class Runtime;
}

/// The native modules that a state can open, beside the standard libraries.
enum class LuaLibrary { Bit, Struct, Sqlite, Protobuf, Cjson, CjsonSafe };

/// One Lua interpreter. A script error reaches the caller as an Error with the Lua stack trace.
class LuaState {
public:
    LuaState();
    /// No script may be running. From inside one, use Dispose.
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// Adds a folder of scripts to the end of LuaFileUtils' search paths. Throws unless the path is absolute.
    static void AddSearchPath(const std::string& folder);
    void Open(LuaLibrary library);
    /// Runs the support script "morvex": the application's copy if it has one, the built-in one otherwise.
    void Start();
    /// Cuts the state off: no callback reaches a script any more, and held values read as nil.
    void Dispose();

    /// These two give the chunk's first result.
    LuaValue DoString(std::string_view text, const std::string& chunkName);
    LuaValue DoFile(const std::string& fileName);
    void Require(const std::string& moduleName);
    /// A global by its name, which may be dotted. A miss is nil and a logged warning.
    LuaValue GetFunction(const std::string& name);
    LuaValue GetTable(const std::string& name);

    void CollectStep(int size);
    /// The size of the Lua heap in kilobytes.
    int MemoryCount() const;

    lua_State* handle() const;

private:
    LuaValue Find(const std::string& name, int type);

    std::shared_ptr<Lua::Runtime> _runtime;
    LuaValue _collectStep;
};

}  // namespace Morvex
