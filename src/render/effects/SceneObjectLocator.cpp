/*
 * Answers static lookups of scene objects, by position or by name, from the single locator that
 * `_instance` refers to. OnCreate publishes the locator and then fills in the missing names, so a
 * lookup by name also finds an object that was listed without one. With no locator, a lookup gives
 * an empty result instead of failing.
 */
#include "render/effects/SceneObjectLocator.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void SceneObject::Describe(Fields<SceneObject>& fields) {
    fields.Add("name", &SceneObject::name);
    fields.Add("gameObject", &SceneObject::gameObject);
}

void SceneObjectLocator::Describe(Fields<SceneObjectLocator>& fields) {
    fields.Add("nodes", &SceneObjectLocator::nodes);
}

// nullopt means that there is no locator; an empty vector means a locator without nodes.
std::optional<std::vector<Ref<GameObject>>> SceneObjectLocator::GetNodes() {
    if (!_instance) return std::nullopt;
    std::vector<Ref<GameObject>> objects;
    for (const SceneObject& node : _instance->nodes) objects.push_back(node.gameObject);
    return objects;
}

Ref<GameObject> SceneObjectLocator::GetNode(int index) {
    return _instance && index >= 0 && index < std::ssize(_instance->nodes) ? _instance->nodes[index].gameObject
                                                                           : nullptr;
}

Ref<GameObject> SceneObjectLocator::GetNodeByName(std::string_view name) {
    if (!_instance) return nullptr;
    // Of several nodes with the same name, the first in the list wins.
    const auto node = std::ranges::find(_instance->nodes, name, &SceneObject::name);
    return node == _instance->nodes.end() ? nullptr : node->gameObject;
}

void SceneObjectLocator::OnCreate() {
    _instance = this;
    for (SceneObject& node : nodes) {
        if (node.name.empty() && node.gameObject) node.name = node.gameObject->name();
    }
}

}  // namespace Tavlo
