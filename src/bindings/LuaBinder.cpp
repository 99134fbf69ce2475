#include "bindings/LuaBinder.h"

#include "app/HostTypes.h"
#include "bindings/Binding.h"
#include "core/LuaScriptManager.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "net/ConnectionManager.h"
#include "platform/Bugly.h"

namespace Tavlo {

// One for each file of this folder.
void BindAvatars(const Modules& modules);
void BindCameraControl(const Modules& modules);
void BindCore(const Modules& modules);
void BindEngineAnimation(const Modules& modules);
void BindEngineApplication(const Modules& modules);
void BindEngineCameraRig(const Modules& modules);
void BindEngineCameras(const Modules& modules);
void BindEngineCanvas(const Modules& modules);
void BindEngineCanvasGraphics(const Modules& modules);
void BindEngineControls(const Modules& modules);
void BindEngineDevice(const Modules& modules);
void BindEngineEffects(const Modules& modules);
void BindEngineEvents(const Modules& modules);
void BindEngineInput(const Modules& modules);
void BindEngineLayout(const Modules& modules);
void BindEngineMaterials(const Modules& modules);
void BindEngineMath(const Modules& modules);
void BindEngineMedia(const Modules& modules);
void BindEngineMobileInput(const Modules& modules);
void BindEngineNotices(const Modules& modules);
void BindEnginePhysics(const Modules& modules);
void BindEngineRenderers(const Modules& modules);
void BindEngineScene(const Modules& modules);
void BindEngineText(const Modules& modules);
void BindEngineTextures(const Modules& modules);
void BindEngineTween(const Modules& modules);
void BindEngineWorld(const Modules& modules);
void BindHud(const Modules& modules);
void BindLoading(const Modules& modules);
void BindMediaAccessors(const Modules& modules);
void BindMediaPictures(const Modules& modules);
void BindMediaSound(const Modules& modules);
void BindMediaVideo(const Modules& modules);
void BindModelViewers(const Modules& modules);
void BindNet(const Modules& modules);
void BindPlatform(const Modules& modules);
void BindSceneEffects(const Modules& modules);
void BindShading(const Modules& modules);
void BindStickers(const Modules& modules);
void BindSystem(const Modules& modules);
void BindText(const Modules& modules);
void BindUIAccessors(const Modules& modules);
void BindUIControls(const Modules& modules);
void BindUILists(const Modules& modules);
void BindUIMirroring(const Modules& modules);
void BindUIModules(const Modules& modules);
void BindUIPanels(const Modules& modules);
void BindUIStates(const Modules& modules);
void BindUITweens(const Modules& modules);
void BindUIWidgets(const Modules& modules);
void BindUpdates(const Modules& modules);
void BindUtility(const Modules& modules);
void BindUtilityScene(const Modules& modules);
void OpenHostClasses(const Modules& modules);

void LuaBinder::Bind(LuaState& state) {
    const double start = Time::realtimeSinceStartup();
    const Lua::Module globals = Lua::Module::Globals(state.handle());
    const Modules modules{globals, globals.Sub("Tavlo"), globals.Sub("Morvex")};

    OpenHostClasses(modules);

    // The engine.
    BindEngineMath(modules);
    BindEngineScene(modules);
    BindEngineTextures(modules);
    BindEngineMaterials(modules);
    BindEngineRenderers(modules);
    BindEngineCameras(modules);
    BindEnginePhysics(modules);
    BindEngineAnimation(modules);
    BindEngineMedia(modules);
    BindEngineApplication(modules);
    BindEngineDevice(modules);
    BindEngineEffects(modules);
    BindEngineCanvas(modules);
    BindEngineCanvasGraphics(modules);
    BindEngineLayout(modules);
    BindEngineControls(modules);
    BindEngineText(modules);
    BindEngineWorld(modules);
    BindEngineInput(modules);
    BindEngineEvents(modules);
    BindEngineNotices(modules);

    // The general delegate types, then the tweens, which add methods to the engine's classes.
    BindSystem(modules);
    BindEngineTween(modules);

    // core, net, platform, loading
    BindCore(modules);
    BindUtility(modules);
    BindUtilityScene(modules);
    BindUpdates(modules);
    BindNet(modules);
    BindPlatform(modules);
    BindLoading(modules);

    // text
    BindText(modules);
    BindStickers(modules);
    BindHud(modules);

    // ui; UIModules comes before all that add child accessors to it.
    BindUIModules(modules);
    BindUIAccessors(modules);
    BindUIStates(modules);
    BindUIControls(modules);
    BindUIWidgets(modules);
    BindUIPanels(modules);
    BindUILists(modules);
    BindUIMirroring(modules);
    BindUITweens(modules);

    // character
    BindAvatars(modules);
    BindModelViewers(modules);
    BindCameraControl(modules);

    // render
    BindSceneEffects(modules);
    BindShading(modules);

    // media
    BindMediaPictures(modules);
    BindMediaVideo(modules);
    BindMediaSound(modules);
    BindMediaAccessors(modules);

    // The engine's add-ons.
    BindEngineCameraRig(modules);
    BindEngineMobileInput(modules);

    Log::Info("Register lua type cost time: {0}", static_cast<float>(Time::realtimeSinceStartup() - start));
}

void InstallHost() {
    RegisterHostTypes(Service<ComponentTypes>());
    LuaScriptManager::SetBinder(&LuaBinder::Bind);
    ConnectionManager::SetCrashReporter(&Bugly::ReportException);
}

}  // namespace Tavlo
