#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SingleInstance.h"
#include "loading/SceneDynamicLevel.h"

namespace Tavlo {

class AssetBundleLoadTask;

enum class SceneLoadEvent {
    LastSceneUnloaded,
    EmptySceneLoaded,
    SceneAssetBundleLoaded,  // never sent
    SceneLoaded,
    SceneDynamicLevelsLoaded,
};

/// Switches from one scene to the next through an empty one, and then streams the new scene's levels of detail. Its
/// object must survive scene loads.
class SceneLoadManager final : public Morvex::Behaviour, public Morvex::SingleInstance<SceneLoadManager> {
public:
    static constexpr char EMPTY_SCENE_NAME[] = "empty";

    /// Abandons a running switch where it stands. Asked for the current scene, it only rebuilds the levels.
    void StartLoadScene(const std::string& sceneName);
    float GetProgress() const { return _progress; }

    /// The highest level that is built.
    int curLoadLevel() const { return _curLoadLevel; }
    void SetCurLoadLevel(int level);
    /// Scripts give it its camera and distance bands.
    const std::shared_ptr<CullingManager>& cullingManager();

    Morvex::Callback<void(SceneLoadEvent)> onSceneLoadedEventCallback;
    Morvex::Callback<void(float)> onSceneLoadProgressCallback;

private:
    void OnCreate() override { s_Instance = this; }
    void OnDestroy() override;

    Morvex::Routine CoLoadSceneAndLevels(std::string sceneName);
    Morvex::Routine UnloadLastScene();
    Morvex::RoutineOf<bool> CoReplaceScene(std::string sceneName);
    Morvex::Routine CoLoadSceneAssetBundle(std::string sceneName);
    Morvex::RoutineOf<bool> CoLoadScene(std::string sceneName);
    Morvex::Routine CoLoadDynamicLevels();
    /// These two never wait. They are routines so that a switch that their callback abandons goes no step further.
    Morvex::Routine SetProgress(float progress);
    Morvex::Routine SendLoadEvent(SceneLoadEvent event);

    void CreateDynamicLevels();
    void OnCurLoadLevelChanged();
    void AddSingleLevel(const SceneDynamicLevelInfo& info);
    void EnableCulling() { cullingManager()->Enable(); }
    void DisableCulling() { cullingManager()->Disable(); }
    void UnloadSceneLevels();
    void UnloadSceneAssetBundle();

    std::shared_ptr<AssetBundleLoadTask> _assetBundleTask;
    std::optional<std::string> _sceneName;  // of the last switch that ran to its end
    float _progress = 0;
    int _curLoadLevel = SceneDynamicLevelInfo::LEVEL_COUNT;
    std::shared_ptr<CullingManager> _cullingManager;
    std::vector<SceneDynamicLevel> _sceneLevelList;
    Morvex::Ref<SceneDynamicLevelInfoList> _levelInfoList;
};

}  // namespace Tavlo
