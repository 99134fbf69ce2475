#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/GameObject.h"

/// Copying, loading and saving a scene object with all that is below it. docs/content.md describes the stored form.
namespace Morvex {

class Json;

/// A copy under `parent`, or a root of the active scene, with the original's local position, rotation and scale.
/// References to objects inside the original lead to their counterparts. No hook runs before all fields are set.
Ref<GameObject> Instantiate(const GameObject& original, const Ref<Transform>& parent = nullptr);
/// The same copy, left in the dormant scene: change it, then give it a parent or move it to a scene.
Ref<GameObject> CopyDormant(const GameObject& original);

/// Builds the stored hierarchy in the dormant scene. References that do not begin with "#" go to `findAsset`. A bad
/// record throws an Error that names the object and the field, and leaves nothing behind.
Ref<GameObject> LoadHierarchy(const Json& node, const Callback<Ref<Object>(const Json&, ObjectType)>& findAsset = {});
/// Assets are written as their addresses; other references out of the hierarchy become null.
Json SaveHierarchy(const GameObject& root);

}  // namespace Morvex
