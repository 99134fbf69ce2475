#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace Morvex {
class GameObject;
class Material;
class Sprite;
class Transform;
}  // namespace Morvex

namespace Tavlo::Utility {

/// Both throw for what is no layer.
void SetLayer(Morvex::GameObject& object, int layer, bool includeChildren);
void SetLayer(Morvex::GameObject& object, std::string_view layerName, bool includeChildren);

/// Depth first, from `root` itself, which the empty name gives too.
Morvex::Ref<Morvex::Transform> FindRecursive(Morvex::Transform& root, std::string_view nodeName);
std::string MakeGameObjectPathInHierarchy(const Morvex::Transform& transform);
/// The active transforms at and below `root`. Throws when two share a name.
std::map<std::string, Morvex::Ref<Morvex::Transform>> GetBoneDictionary(Morvex::Transform& root);

/// x, y, width and height as fractions of the sprite's texture; the whole of it without a sprite.
Morvex::Vector4 GetSpriteUvRect(const Morvex::Ref<Morvex::Sprite>& sprite);
/// The caller destroys the copies.
std::vector<Morvex::Ref<Morvex::Material>> CloneMaterials(const std::vector<Morvex::Ref<Morvex::Material>>& materials);

/// True while the selected object has an input field that is taking text, or a web view whose page is.
bool IsTyping();

}  // namespace Tavlo::Utility
