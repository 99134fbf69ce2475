#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "loading/CullingManager.h"

namespace Tavlo {

/// A part of a scene that is loaded only while it is in view.
struct SceneDynamicNodeInfo {
    enum class NodeType { NormalNode, GrassNode };

    static void Describe(Morvex::Fields<SceneDynamicNodeInfo>& fields);

    NodeType nodeType = NodeType::NormalNode;
    Morvex::Ref<Morvex::Transform> parent;
    std::string assetId;
    float radius = 1;
    Morvex::Vector3 center;  // in the world
    Morvex::Vector3 localPosition;
    Morvex::Vector3 localScale{1, 1, 1};
    Morvex::Quaternion localRotation;
    /// One of each for every renderer of the object, depth first. -1 is no lightmap.
    std::vector<int> lightmapIndexes;
    std::vector<Morvex::Vector4> lightmapScaleOffset;
    int idxInGrassManager = 0;
};

struct SceneDynamicLevelInfo {
    static constexpr int LEVEL_COUNT = 5;

    static void Describe(Morvex::Fields<SceneDynamicLevelInfo>& fields);
    void Clear() { nodeInfoList.clear(); }

    std::vector<SceneDynamicNodeInfo> nodeInfoList;
};

/// A scene's streamed parts, by level of detail. It belongs on the object "scene_root".
class SceneDynamicLevelInfoList final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SceneDynamicLevelInfoList>& fields);

    /// Null for a level without a record.
    const SceneDynamicLevelInfo* GetSceneLevelInfo(int lvl) const;
    void AddLevelInfo(SceneDynamicLevelInfo info) { _sceneLevelInfoList.push_back(std::move(info)); }
    /// Empties every level.
    void Clear();

private:
    std::vector<SceneDynamicLevelInfo> _sceneLevelInfoList;
};

/// Holds its object while it is visible. Level 0 shows in the five nearest distance bands, each higher level in one
/// fewer.
class SceneDynamicNode final : public CullingBase {
public:
    SceneDynamicNode(SceneDynamicNodeInfo info, int level);
    ~SceneDynamicNode() override { Unload(); }

    /// The loads that are pending, over all nodes.
    static int loadingCount();

    Morvex::Vector3 GetPosition() const override { return _nodeInfo.center; }
    float GetRadius() const override { return _nodeInfo.radius; }

private:
    void OnVisible() override { Load(); }
    void OnInvisible() override { Unload(); }

    void Load();
    void Unload();
    void OnGameObjectLoad(Morvex::Ref<Morvex::GameObject> go);
    void ApplyLightmaps() const;

    SceneDynamicNodeInfo _nodeInfo;
    Morvex::Ref<Morvex::GameObject> _go;
    int _loadSerial = 0;
};

/// The nodes of one level. They leave the culling manager, and give their objects back, when it goes.
class SceneDynamicLevel {
public:
    explicit SceneDynamicLevel(std::shared_ptr<CullingManager> cullingManager)
        : _cullingManager(std::move(cullingManager)) {}

    void AddNode(std::unique_ptr<SceneDynamicNode> node);
    void Clear();

private:
    std::shared_ptr<CullingManager> _cullingManager;
    std::vector<std::unique_ptr<SceneDynamicNode>> sceneNodeList;
};

}  // namespace Tavlo
