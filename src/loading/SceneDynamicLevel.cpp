/*
 * Streams parts of a scene: a node loads its object when culling reports it visible and gives it
 * back when it goes out of view. A level owns its nodes and enters them in the culling manager.
 * One counter shared by the nodes tracks pending loads; Load raises it, and either the load's
 * callback or Unload lowers it, always together with clearing _loadSerial.
 */
#include "loading/SceneDynamicLevel.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Fields.h"
#include "loading/GameObjectLoadManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

struct NodeLoads {
    int pending = 0;
};

}  // namespace

void SceneDynamicNodeInfo::Describe(Fields<SceneDynamicNodeInfo>& fields) {
    fields.Add("nodeType", &SceneDynamicNodeInfo::nodeType);
    fields.Add("parent", &SceneDynamicNodeInfo::parent);
    fields.Add("assetId", &SceneDynamicNodeInfo::assetId);
    fields.Add("radius", &SceneDynamicNodeInfo::radius);
    fields.Add("center", &SceneDynamicNodeInfo::center);
    fields.Add("localPosition", &SceneDynamicNodeInfo::localPosition);
    fields.Add("localScale", &SceneDynamicNodeInfo::localScale);
    fields.Add("localRotation", &SceneDynamicNodeInfo::localRotation);
    fields.Add("lightmapIndexes", &SceneDynamicNodeInfo::lightmapIndexes);
    fields.Add("lightmapScaleOffset", &SceneDynamicNodeInfo::lightmapScaleOffset);
    fields.Add("idxInGrassManager", &SceneDynamicNodeInfo::idxInGrassManager);
}

void SceneDynamicLevelInfo::Describe(Fields<SceneDynamicLevelInfo>& fields) {
    fields.Add("nodeInfoList", &SceneDynamicLevelInfo::nodeInfoList);
}

void SceneDynamicLevelInfoList::Describe(Fields<SceneDynamicLevelInfoList>& fields) {
    fields.Add("_sceneLevelInfoList", &SceneDynamicLevelInfoList::_sceneLevelInfoList);
}

const SceneDynamicLevelInfo* SceneDynamicLevelInfoList::GetSceneLevelInfo(int lvl) const {
    // The pointer leads into the vector, so a later AddLevelInfo can leave it dangling.
    return lvl >= 0 && lvl < std::ssize(_sceneLevelInfoList) ? &_sceneLevelInfoList[lvl] : nullptr;
}

void SceneDynamicLevelInfoList::Clear() {
    // The levels themselves stay, so GetSceneLevelInfo still finds a record for each, now without
    // nodes.
    for (SceneDynamicLevelInfo& level : _sceneLevelInfoList) level.Clear();
}

SceneDynamicNode::SceneDynamicNode(SceneDynamicNodeInfo info, int level) : _nodeInfo(std::move(info)) {
    // The farthest distance band in which the node shows: 4 for level 0, 1 for level 3.
    _maxVisibleDistanceLvl = SceneDynamicLevelInfo::LEVEL_COUNT - 1 - level;
}

int SceneDynamicNode::loadingCount() { return Service<NodeLoads>().pending; }

void SceneDynamicNode::Load() {
    // Drops an earlier object or pending load, so the node never holds two or counts twice.
    Unload();
    // The callback captures this node, so Unload, which the destructor also calls, has to cancel
    // the load before the node is gone. The callback must not run inside Load, or the serial it
    // clears would be set again afterwards.
    _loadSerial = GameObjectLoadManager::Instance()->Load(
        _nodeInfo.assetId, [this](Ref<GameObject> go, const std::string&, int) { OnGameObjectLoad(go); });
    ++Service<NodeLoads>().pending;
}

void SceneDynamicNode::Unload() {
    const auto objects = GameObjectLoadManager::Instance();
    // A serial of 0 means that no load is pending. The count is lowered even when the load manager
    // no longer exists.
    if (const int serial = std::exchange(_loadSerial, 0)) {
        --Service<NodeLoads>().pending;
        if (objects) objects->CancelLoad(serial);
    }
    // Last, since the object's hooks may take this node's level away.
    const Ref<GameObject> go = std::exchange(_go, nullptr);
    // _go is already empty here, so a hook that leads back to Unload cannot give the object back
    // twice.
    if (objects && go.identity()) objects->Unload(_nodeInfo.assetId, go, true);
}

void SceneDynamicNode::OnGameObjectLoad(Ref<GameObject> go) {
    // Comes before the check for failure: SceneLoadManager waits for this count to reach zero, and
    // a failed load left in it would hold up the scene for good.
    --Service<NodeLoads>().pending;
    _loadSerial = 0;
    if (!go) return Log::Error("ScenePrefabProxy:Load GameObject Failed!!assetId = {0}", _nodeInfo.assetId);

    _go = go;
    Transform& transform = *go->transform();
    // The parent is set first, since the local values below are relative to it.
    transform.SetParent(_nodeInfo.parent, false);
    transform.SetLocalPosition(_nodeInfo.localPosition);
    transform.SetLocalScale(_nodeInfo.localScale);
    transform.SetLocalRotation(_nodeInfo.localRotation);
    ApplyLightmaps();
    // Last, so that hooks run by the activation see the object placed and with its lightmaps.
    go->SetActive(true);
}

void SceneDynamicNode::ApplyLightmaps() const {
    const auto& indexes = _nodeInfo.lightmapIndexes;
    if (indexes.empty()) return;
    const auto renderers = _go->GetComponentsInChildren<Renderer>(true);
    // Renderers and records are matched by position, up to the shorter list. A skipped renderer
    // still uses up its place: indexes of 2, -1, 0 leave the second one alone and give the third
    // lightmap 0.
    for (size_t i = 0; i < std::min(renderers.size(), indexes.size()); ++i) {
        if (!renderers[i]->receiveShadows || indexes[i] < 0) continue;
        renderers[i]->lightmapIndex = indexes[i];
        if (i < _nodeInfo.lightmapScaleOffset.size()) {
            renderers[i]->lightmapScaleOffset = _nodeInfo.lightmapScaleOffset[i];
        }
    }
}

void SceneDynamicLevel::AddNode(std::unique_ptr<SceneDynamicNode> node) {
    // The manager is given the node itself, whose address stays the same when the vector grows
    // because the vector holds only pointers.
    _cullingManager->AddCullingProxy(*node);
    sceneNodeList.push_back(std::move(node));
}

void SceneDynamicLevel::Clear() {
    // The exchanged list lives until the loop ends, so every registered node has left the culling
    // manager before the first is destroyed and gives its object back.
    for (const auto& node : std::exchange(sceneNodeList, {})) {
        if (node->GetCullingIndex() >= 0) _cullingManager->RemoveCullingProxy(*node);
    }
}

}  // namespace Tavlo
