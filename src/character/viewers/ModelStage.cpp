/*
 * Gives a viewer a numbered place in a row of stages and keeps the settings for what stands there.
 * The setters store a value first and then apply it to the node that the viewer names. Cameras
 * made here are remembered, so that a later change of projection reaches them.
 */
#include "character/viewers/ModelStage.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LastingObject.h"
#include "engine/scene/Layers.h"

namespace Tavlo {

using namespace Morvex;

void ModelStage::Describe(Fields<ModelStage>& fields) {
    fields.Add("_scale", &ModelStage::_scale);
    fields.Add("_offset", &ModelStage::_offset);
    fields.Add("_angles", &ModelStage::_angles);
    fields.Add("_orthographic", &ModelStage::_orthographic);
    fields.Add("_enableRotate", &ModelStage::_enableRotate);
}

// For a viewer that made its stage without ever being created, and so got no OnDestroy.
ModelStage::~ModelStage() { Destroy(_modelRoot); }

void ModelStage::SetScale(float scale) {
    // Stored first, because PlacedNode may make the node during this call and place it from the
    // stored values.
    _scale = scale;
    if (const auto node = PlacedNode()) node->SetLocalScale(Vector3(scale));
}

void ModelStage::SetOffset(Vector3 offset) {
    _offset = offset;
    if (const auto node = PlacedNode()) node->SetLocalPosition(offset);
}

void ModelStage::SetAngles(Vector3 angles) {
    _angles = angles;
    if (const auto node = PlacedNode()) node->SetLocalEulerAngles(angles);
}

void ModelStage::SetOrthographic(bool orthographic) {
    _orthographic = orthographic;
    for (const Ref<Camera>& camera : _cameras) {
        // Entries are not removed with their stage, so a camera may be gone by now.
        if (camera) camera->orthographic = orthographic;
    }
}

void ModelStage::Place(Transform& node) const {
    node.SetLocalPosition(_offset);
    node.SetLocalScale(Vector3(_scale));
    node.SetLocalEulerAngles(_angles);
}

Ref<Transform> ModelStage::Stage(Row& row, bool active) {
    // A stage that exists is returned as it is; `active` counts only when one is made.
    if (_modelRoot) return _modelRoot->transform();
    if (!row._globalUIModelRoot) row._globalUIModelRoot = NewLastingObject(row.rootName);
    // The number survives DestroyStage, so a stage made again returns to its old place in the row.
    if (_modelIndex < 0) _modelIndex = row._globalModelIndex++;
    _modelRoot = GameObject::New(row.stagePrefix + std::to_string(_modelIndex), row._globalUIModelRoot->transform());
    _modelRoot->transform()->SetLocalPosition(row.first + row.spacing * static_cast<float>(_modelIndex));
    _modelRoot->SetLayer(Layers::NameToLayer("UIModel"));
    _modelRoot->SetActive(active);
    return _modelRoot->transform();
}

void ModelStage::SetStageActive(bool active) {
    if (_modelRoot) _modelRoot->SetActive(active);
}

// The member is emptied first, so the destructor finds nothing left to destroy.
void ModelStage::DestroyStage() { Destroy(std::exchange(_modelRoot, nullptr)); }

Ref<Camera> ModelStage::AddCamera(const Ref<Transform>& stage, std::string name, float farPlane, int cullingMask) {
    const Ref<Camera> camera = GameObject::New(std::move(name), stage)->AddComponent<Camera>();
    camera->farClipPlane = farPlane;
    camera->cullingMask = cullingMask;
    camera->backgroundColor = Colors::kClear;
    camera->orthographicSize = 1;
    camera->orthographic = _orthographic;
    return _cameras.emplace_back(camera);
}

}  // namespace Tavlo
