/*
 * Sets up the application's managers on the root's own object and hands the engine's events on to
 * callbacks. AppRoot first listens to the log and to low memory, then adds the managers; when
 * started it runs the main script and calls the init and start callbacks, and after that each
 * update passes on its times. AppUIRoot adds the same managers but neither listens nor runs a
 * script here.
 */
#include "app/AppRoot.h"

#include "app/launcher/AppMessageBox.h"
#include "core/AppConfigManager.h"
#include "core/LuaScriptManager.h"
#include "core/ResourceFileDownloadManager.h"
#include "engine/base/Application.h"
#include "engine/base/LogListeners.h"
#include "engine/base/Time.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/GameObject.h"
#include "loading/AssetBundleLoadManager.h"
#include "loading/AssetLoadManager.h"
#include "loading/GameObjectLoadManager.h"
#include "loading/ImageLoadManager.h"
#include "loading/RemoteTextureLoadManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// Each manager may rely on those before it.
void AddManagers(GameObject& object) {
    object.AddComponent<AppConfigManager>();
    object.AddComponent<ResourceFileDownloadManager>()->onStorageFull = [] {
        AppMessageBox::ShowQuitMessageBox("Error", "Not enough storage space !!");
    };
    object.AddComponent<AssetBundleLoadManager>();
    object.AddComponent<AssetLoadManager>();
    object.AddComponent<GameObjectLoadManager>();
    object.AddComponent<ImageLoadManager>();
    object.AddComponent<RemoteTextureLoadManager>();
    object.AddComponent<LuaScriptManager>();
}

}  // namespace

void AppRoot::OnCreate() {
    Log::Info("AppRoot:Init");
    // Subscribed before the managers are added, so that an exception logged while they are set up
    // is reported too.
    _logMessages =
        Log::messageReceived().Subscribe([this](std::string_view message, std::string_view trace, LogType type) {
            if (type == LogType::Exception) onAppliactionException(message, trace);
        });
    _lowMemoryReports = Application::lowMemory().Subscribe([this] { onLowMemory(); });
    AddManagers(*gameObject());
    TouchScreenKeyboard::SetConsumesOutsideTouches(false);
}

void AppRoot::OnStart() {
    Log::Info("AppRoot:StartGame");
    // The script runs before the two callbacks, so any that it sets are in place when they are
    // called.
    LuaScriptManager::Instance()->Require("main");
    onInitCallback();
    onStartCallback();
}

void AppRoot::OnFixedUpdate() {
    onFixedUpdateCallback(Time::fixedDeltaTime(), Time::fixedTime(), Time::fixedUnscaledDeltaTime(),
                          Time::fixedUnscaledTime());
}

void AppRoot::OnUpdate() {
    onUpdateCallback(Time::deltaTime(), Time::time(), Time::unscaledDeltaTime(), Time::unscaledTime());
}

void AppRoot::OnDestroy() {
    // Both handlers hold a bare pointer to this object, so they must not outlast it.
    _logMessages.Reset();
    _lowMemoryReports.Reset();
}

void AppUIRoot::OnCreate() {
    Log::Info("AppUIRoot:Init");
    AddManagers(*gameObject());
}

}  // namespace Tavlo
