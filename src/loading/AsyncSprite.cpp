/*
 * Loads a sprite by image id through a lease and gives it to the SpriteRenderer of the same
 * object. Setting a different id loads at once, and each load first releases the one before.
 */
#include "loading/AsyncSprite.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {
constexpr size_t kShortestImageId = 4;
}

void AsyncSprite::Describe(Fields<AsyncSprite>& fields) {
    fields.Add("_imageId", &AsyncSprite::_imageId);
    fields.Add("_color", &AsyncSprite::_color);
}

void AsyncSprite::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<SpriteRenderer>(); }

void AsyncSprite::SetImageId(const std::string& imageId) {
    if (imageId == _imageId) return;
    _imageId = imageId;
    Load();
}

void AsyncSprite::SetColor(Color color) {
    _color = color;
    GetComponent<SpriteRenderer>()->color = color;
}

void AsyncSprite::Load() {
    Unload();
    // A shorter id counts as no image: the old lease is released and nothing new is loaded.
    if (_imageId.size() < kShortestImageId) return;
    _lease.Load(_imageId, [this](Ref<Sprite> sprite, const std::string&, Ref<Material>) {
        // The renderer is looked up only while this component is alive.
        if (IsAlive()) GetComponent<SpriteRenderer>()->sprite = sprite;
    });
}

}  // namespace Tavlo
