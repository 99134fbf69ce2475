/*
 * Helpers for work on scene objects: they set layers, find and name transforms, copy materials and
 * tell whether the user is typing. The walks down and up the hierarchy are recursive, so their
 * depth is that of the tree. Nothing is remembered between calls.
 */
#include "core/utility/SceneHelpers.h"

#include "engine/base/Error.h"
#include "engine/browser/CanvasWebView.h"
#include "engine/canvas/text/InputField.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Tavlo::Utility {

using namespace Morvex;

void SetLayer(GameObject& object, int layer, bool includeChildren) {
    object.SetLayer(layer);
    if (!includeChildren) return;
    for (const Ref<Transform>& child : object.transform()->children()) SetLayer(*child->gameObject(), layer, true);
}

void SetLayer(GameObject& object, std::string_view layerName, bool includeChildren) {
    // The name is resolved once, before any object is touched, so an unknown layer leaves the
    // whole tree as it was.
    const int layer = Layers::NameToLayer(layerName);
    if (layer < 0) throw Error("there is no layer \"{}\"", layerName);
    SetLayer(object, layer, includeChildren);
}

Ref<Transform> FindRecursive(Transform& root, std::string_view nodeName) {
    if (nodeName.empty() || root.name() == nodeName) return &root;
    for (const Ref<Transform>& child : root.children()) {
        // The first match ends the search, and a child's whole subtree comes before its next
        // sibling. A match deep below the first child thus wins over the second child itself.
        if (Ref<Transform> found = FindRecursive(*child, nodeName)) return found;
    }
    return nullptr;
}

std::string MakeGameObjectPathInHierarchy(const Transform& transform) {
    // The ancestors are written first, giving "Root/Arm/Hand" with no leading slash.
    return transform.parent() ? MakeGameObjectPathInHierarchy(*transform.parent()) + "/" + transform.name()
                              : transform.name();
}

std::map<std::string, Ref<Transform>> GetBoneDictionary(Transform& root) {
    std::map<std::string, Ref<Transform>> bones;
    for (const Ref<Transform>& bone : root.GetComponentsInChildren<Transform>()) {
        // emplace keeps the first entry and reports false for a second bone of that name, which
        // would otherwise vanish from the result unnoticed. The root's own name counts as well.
        if (!bones.emplace(bone->name(), bone).second)
            throw Error("{} has two bones named {}", root.name(), bone->name());
    }
    return bones;
}

Vector4 GetSpriteUvRect(const Ref<Sprite>& sprite) {
    // A sprite on the right half of its texture gives 0.5, 0, 0.5, 1: the corner, then the size
    // rather than the opposite corner.
    const Rect uv = sprite ? sprite->outerUV() : Rect{0, 0, 1, 1};
    return {uv.min(), uv.size()};
}

std::vector<Ref<Material>> CloneMaterials(const std::vector<Ref<Material>>& materials) {
    std::vector<Ref<Material>> copies;
    // An empty slot stays empty, so that each copy keeps the index of its original.
    for (const Ref<Material>& material : materials) copies.push_back(material ? material->Clone() : nullptr);
    return copies;
}

bool IsTyping() {
    const Ref<GameObject> selected = EventSystem::currentSelectedGameObject();
    if (!selected) return false;
    const Ref<InputField> field = selected->GetComponent<InputField>();
    const Ref<CanvasWebView> page = selected->GetComponent<CanvasWebView>();
    // Being selected is not enough: a selected field that has lost its focus gives false.
    return (field && field->isFocused()) || (page && page->hasFocus());
}

}  // namespace Tavlo::Utility
