#pragma once

#include <memory>

#include "core/VirtualFilePackage.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"
#include "engine/script/LuaState.h"

namespace Tavlo {

/// Owns the application's Lua state. A script is looked for in the download folder, then among the loose scripts, then
/// in lua.pak. Script errors reach the caller as exceptions; without a state every operation does nothing.
class LuaScriptManager final : public Morvex::Behaviour, public Morvex::SingleInstance<LuaScriptManager> {
public:
    /// Sets what registers the script interface with a new state.
    static void SetBinder(Morvex::Callback<void(Morvex::LuaState&)> binder);

    void DoString(std::string_view str, const std::string& chunkName);
    /// The two that end in Ex give the chunk's first result.
    Morvex::LuaValue DoStringEx(std::string_view str);
    void DoFile(const std::string& fileName) { DoFileEx(fileName); }
    Morvex::LuaValue DoFileEx(const std::string& fileName);
    void Require(const std::string& fileName);

    Morvex::LuaValue GetLuaFunc(const std::string& funcName);
    Morvex::LuaValue GetLuaTable(const std::string& name);
    /// In kilobytes.
    int GetMemoryCount() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetupLuaFileUtils();
    void StartLuaState();
    void Open3rdLibs();
    std::optional<Morvex::Bytes> ReadLuaFile(const std::string& luaRelativePath) const;

    VirtualFilePackageManager _virtualFilePackageManager;
    std::unique_ptr<Morvex::LuaState> _luaState;
    std::unique_ptr<Morvex::LuaState> _disposedState;  // the script that destroyed the manager may still be running
};

namespace Utility {

void DoFile(const std::string& path);
Morvex::LuaValue DoFileEx(const std::string& path);
void DoString(std::string_view str);
Morvex::LuaValue DoStringEx(std::string_view str);

}  // namespace Utility
}  // namespace Tavlo
