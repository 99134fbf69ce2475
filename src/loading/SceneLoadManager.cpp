/*
 * Loads a scene as a coroutine that reports progress and events through callbacks. It turns
 * culling off, releases the old levels and bundle, passes through an empty scene, loads the new
 * bundle and scene, then builds the streamed levels and waits for the first nodes in view. Asking
 * for the current scene skips the replacement and rebuilds only the levels. _sceneName is dropped
 * when a replacement begins and set once the new levels have loaded, so a load that fails or is
 * cut short leaves no current scene behind.
 */
#include "loading/SceneLoadManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneRequest.h"
#include "engine/base/Time.h"
#include "loading/AssetBundleLoadManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// The progress at the end of each step.
constexpr float kEmptySceneProgress = 0.1f;
constexpr float kBundleProgress = 0.2f;
constexpr float kSceneProgress = 0.45f;

// In seconds: how long the first nodes get to come into view, and how long a full progress bar shows.
constexpr float kGracePeriod = 0.2f;
constexpr float kClosingPause = 0.5f;

std::string SceneNameToAssetBundleName(const std::string& sceneName) { return fmt::format("scenes/{0}.ab", sceneName); }

}  // namespace

void SceneLoadManager::OnDestroy() {
    // The levels go first, because clearing them takes their nodes out of the culling manager.
    UnloadSceneLevels();
    if (_cullingManager) _cullingManager->Destroy();
}

const std::shared_ptr<CullingManager>& SceneLoadManager::cullingManager() {
    if (!_cullingManager) _cullingManager = std::make_shared<CullingManager>();
    return _cullingManager;
}

void SceneLoadManager::StartLoadScene(const std::string& sceneName) {
    // Ends a load still under way at the point where it last suspended. The new routine cleans up
    // after it by releasing the levels, and the bundle too unless the scene is the current one.
    StopAllRoutines();
    StartRoutine(CoLoadSceneAndLevels(sceneName));
}

// The name is taken by value because the routine outlives the call, and a reference could dangle
// after the first suspension.
Routine SceneLoadManager::CoLoadSceneAndLevels(std::string sceneName) {
    SetBackgroundLoadingPriority(ThreadPriority::High);
    DisableCulling();
    co_await SetProgress(0);
    co_await NextFrame();

    UnloadSceneLevels();
    bool loaded = true;
    // Listeners get the same events in the same order as for a real replacement. While _sceneName
    // is empty it equals no name, so the scene is then replaced in full.
    if (sceneName == _sceneName) {
        co_await SendLoadEvent(SceneLoadEvent::LastSceneUnloaded);
        co_await SendLoadEvent(SceneLoadEvent::EmptySceneLoaded);
    } else {
        loaded = co_await CoReplaceScene(sceneName);
    }
    if (loaded) {
        co_await SendLoadEvent(SceneLoadEvent::SceneLoaded);
        CreateDynamicLevels();
        co_await CoLoadDynamicLevels();
        _sceneName = sceneName;
        co_await SendLoadEvent(SceneLoadEvent::SceneDynamicLevelsLoaded);
    } else {
        UnloadSceneAssetBundle();
    }
    SetBackgroundLoadingPriority(ThreadPriority::BelowNormal);
}

Routine SceneLoadManager::UnloadLastScene() {
    _sceneName.reset();
    UnloadSceneAssetBundle();
    co_await SendLoadEvent(SceneLoadEvent::LastSceneUnloaded);
}

RoutineOf<bool> SceneLoadManager::CoReplaceScene(std::string sceneName) {
    co_await UnloadLastScene();
    LoadEmptyScene(EMPTY_SCENE_NAME);
    co_await SetProgress(kEmptySceneProgress);
    co_await SendLoadEvent(SceneLoadEvent::EmptySceneLoaded);

    // A missing bundle does not end the load; only the result of CoLoadScene decides whether it
    // succeeded.
    co_await CoLoadSceneAssetBundle(sceneName);
    co_return co_await CoLoadScene(sceneName);
}

Routine SceneLoadManager::CoLoadSceneAssetBundle(std::string sceneName) {
    _assetBundleTask = AssetBundleLoadManager::Instance()->LoadAssetBundle(SceneNameToAssetBundleName(sceneName));
    if (!_assetBundleTask) {
        Log::Error("SceneLoadManager:Load Scene Failed !!! No Such Scene !!! Scene Name = {0}", sceneName);
        co_return;
    }
    while (!_assetBundleTask->Update()) {
        // Eases towards the step's end without reaching it: from 0.1, a frame of 0.1 seconds gives
        // 0.11 and the next 0.119. The exact value is set after the loop.
        co_await SetProgress(Math::Lerp(_progress, kBundleProgress, Time::deltaTime()));
        co_await NextFrame();
    }
    co_await SetProgress(kBundleProgress);
}

RoutineOf<bool> SceneLoadManager::CoLoadScene(std::string sceneName) {
    // Without its bundle the scene may still be one of those that come with the host.
    AssetBundle* const bundle = _assetBundleTask ? _assetBundleTask->assetBundle() : nullptr;
    SceneRequest request(bundle ? *bundle : AssetBundle::BuiltIn(), sceneName);
    while (!request.Update()) {
        // Here the request's own progress is mapped onto the step: at 0.5 the bar stands at 0.325.
        co_await SetProgress(Math::Lerp(kBundleProgress, kSceneProgress, request.progress()));
        co_await NextFrame();
    }
    if (!request.error().empty()) {
        Log::Error("SceneLoadManager:Load Scene Failed !!! Scene Name = {0}, Error = {1}", sceneName, request.error());
        co_return false;
    }
    co_await SetProgress(kSceneProgress);
    co_return true;
}

Routine SceneLoadManager::CoLoadDynamicLevels() {
    // A scene without a level list has nothing to stream and goes straight to full progress.
    if (_levelInfoList) {
        co_await NextFrame();
        EnableCulling();
        bool loadsBegan = false;
        for (float waited = 0;; waited += Time::deltaTime()) {
            const bool loading = SceneDynamicNode::loadingCount() > 0;
            // No pending loads at the start does not mean finished, since loads begin only when
            // culling finds nodes in view. The wait ends when loads have been seen and none is
            // left, or after the grace period if none was seen.
            if (!loading && (loadsBegan || waited >= kGracePeriod)) break;
            loadsBegan |= loading;
            co_await SetProgress(Math::Lerp(_progress, 1.f, Time::deltaTime()));
            co_await NextFrame();
        }
    }
    co_await SetProgress(1);
    co_await WaitForSeconds(kClosingPause);
}

Routine SceneLoadManager::SetProgress(float progress) {
    // Stored for the easing loops, which continue from the last value reported.
    _progress = progress;
    Guarded([&] { onSceneLoadProgressCallback(progress); });
    co_return;
}

Routine SceneLoadManager::SendLoadEvent(SceneLoadEvent event) {
    Guarded([&] { onSceneLoadedEventCallback(event); });
    co_return;
}

void SceneLoadManager::CreateDynamicLevels() {
    // The scene must be loaded by now, since the list is looked up on an object in it.
    const Ref<GameObject> root = GameObject::Find("scene_root");
    _levelInfoList = root ? root->GetComponent<SceneDynamicLevelInfoList>() : nullptr;
    OnCurLoadLevelChanged();
}

void SceneLoadManager::SetCurLoadLevel(int level) {
    // Without a level list the number is just stored, and CreateDynamicLevels applies it to the
    // next scene.
    _curLoadLevel = level;
    OnCurLoadLevelChanged();
}

void SceneLoadManager::OnCurLoadLevelChanged() {
    if (!_levelInfoList) return;
    // Level numbers are positions in the list, so levels are added and removed only at its end.
    // With _curLoadLevel at 2, levels 0 to 2 exist; the first level without a record stops the
    // growth.
    while (std::ssize(_sceneLevelList) <= _curLoadLevel) {
        const SceneDynamicLevelInfo* info = _levelInfoList->GetSceneLevelInfo(std::ssize(_sceneLevelList));
        if (!info) break;
        AddSingleLevel(*info);
    }
    while (!_sceneLevelList.empty() && std::ssize(_sceneLevelList) - 1 > _curLoadLevel) {
        // The level leaves the list before it is cleared, because giving its objects back can run
        // hooks that lead here again.
        SceneDynamicLevel last = std::move(_sceneLevelList.back());
        _sceneLevelList.pop_back();
        last.Clear();
    }
}

void SceneLoadManager::AddSingleLevel(const SceneDynamicLevelInfo& info) {
    SceneDynamicLevel level(cullingManager());
    for (const SceneDynamicNodeInfo& node : info.nodeInfoList) {
        // The list's size is the new level's number, which holds only because the level is
        // appended after the loop.
        level.AddNode(std::make_unique<SceneDynamicNode>(node, std::ssize(_sceneLevelList)));
    }
    _sceneLevelList.push_back(std::move(level));
}

void SceneLoadManager::UnloadSceneLevels() {
    // Cleared first, so a SetCurLoadLevel called while the objects are given back builds no new
    // levels.
    _levelInfoList = nullptr;
    for (SceneDynamicLevel& level : std::exchange(_sceneLevelList, {})) level.Clear();
}

void SceneLoadManager::UnloadSceneAssetBundle() {
    const auto task = std::move(_assetBundleTask);
    const auto bundles = AssetBundleLoadManager::Instance();
    // The task is null when the last scene was loaded without a bundle, and then there is nothing
    // to give back.
    if (task && bundles) bundles->UnloadAssetBundle(*task);
}

}  // namespace Tavlo
