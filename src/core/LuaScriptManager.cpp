#include "core/LuaScriptManager.h"

#include "core/AppConst.h"
#include "core/utility/Paths.h"
#include "engine/script/LuaFileUtils.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kCollectorStepSize = 10;
constexpr const char* kChunkName = "LuaScriptManager";

struct Binder {
    Callback<void(LuaState&)> bind;
};

}  // namespace

void LuaScriptManager::SetBinder(Callback<void(LuaState&)> binder) { Service<Binder>().bind = std::move(binder); }

void LuaScriptManager::DoString(std::string_view str, const std::string& chunkName) {
    if (_luaState) _luaState->DoString(str, chunkName);
}

LuaValue LuaScriptManager::DoStringEx(std::string_view str) {
    return _luaState ? _luaState->DoString(str, kChunkName) : LuaValue();
}

LuaValue LuaScriptManager::DoFileEx(const std::string& fileName) {
    return _luaState ? _luaState->DoFile(fileName) : LuaValue();
}

void LuaScriptManager::Require(const std::string& fileName) {
    if (_luaState) _luaState->Require(fileName);
}

LuaValue LuaScriptManager::GetLuaFunc(const std::string& funcName) {
    return _luaState ? _luaState->GetFunction(funcName) : LuaValue();
}

LuaValue LuaScriptManager::GetLuaTable(const std::string& name) {
    return _luaState ? _luaState->GetTable(name) : LuaValue();
}

int LuaScriptManager::GetMemoryCount() const { return _luaState ? _luaState->MemoryCount() : 0; }

void LuaScriptManager::OnCreate() {
    s_Instance = this;
    _luaState = std::make_unique<LuaState>();
    SetupLuaFileUtils();
    StartLuaState();
}

void LuaScriptManager::OnUpdate() {
    if (_luaState) _luaState->CollectStep(kCollectorStepSize);
}

void LuaScriptManager::OnDestroy() {
    _virtualFilePackageManager.Destroy();
    if (_luaState) _luaState->Dispose();
    _disposedState = std::move(_luaState);
}

void LuaScriptManager::SetupLuaFileUtils() {
    const std::string package = Path::Combine(Utility::GetRuntimeFilesPath(), AppConst::Get().LuaPackFileName);
    _virtualFilePackageManager.AddPackage(package, FileAccess::Read);
    LuaState::AddSearchPath(Utility::GetRuntimeDownloadPath());
    LuaState::AddSearchPath(Utility::GetRuntimeLuaPath());
    LuaFileUtils::Instance().readFileCallback = [self = Ref(this)](const std::string& name) {
        return self ? self->ReadLuaFile(name) : std::nullopt;
    };
}

void LuaScriptManager::StartLuaState() {
    Open3rdLibs();
    Service<Binder>().bind(*_luaState);
    _luaState->Start();
}

void LuaScriptManager::Open3rdLibs() {
    using enum LuaLibrary;
    for (const LuaLibrary library : {Bit, Struct, Sqlite, Protobuf, Cjson, CjsonSafe}) _luaState->Open(library);
}

std::optional<Bytes> LuaScriptManager::ReadLuaFile(const std::string& luaRelativePath) const {
    if (const auto path = LuaFileUtils::Instance().FindFile(luaRelativePath)) {
        return File::Exists(*path) ? std::optional(File::ReadAllBytes(*path)) : std::nullopt;
    }
    return _virtualFilePackageManager.ReadFile(Utility::GetRuntimeLuaFolderName() + "/" +
                                               LuaFileUtils::WithExtension(luaRelativePath));
}

void Utility::DoFile(const std::string& path) { LuaScriptManager::Instance()->DoFile(path); }
LuaValue Utility::DoFileEx(const std::string& path) { return LuaScriptManager::Instance()->DoFileEx(path); }
void Utility::DoString(std::string_view str) { LuaScriptManager::Instance()->DoString(str, kChunkName); }
LuaValue Utility::DoStringEx(std::string_view str) { return LuaScriptManager::Instance()->DoStringEx(str); }

}  // namespace Tavlo
