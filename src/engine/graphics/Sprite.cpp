/*
 * Holds sprites as pixel rectangles of a texture and derives unit bounds and texture coordinates
 * from them. The atlas maps names to sprites and destroys the ones it holds when it is destroyed
 * itself.
 */
#include "engine/graphics/Sprite.h"

#include "engine/base/Error.h"

namespace Morvex {

// The size is read from the member because the parameter has been moved from by then; this relies
// on _texture being declared before _textureSize.
Sprite::Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(std::move(texture)),
      _textureSize(_texture->size()),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                        rect.xMax() <= _textureSize.x && rect.yMax() <= _textureSize.y;
    if (!inside) throw Error("The sprite reaches outside its texture of {}x{}", _textureSize.x, _textureSize.y);
    // The negated comparison also rejects NaN, which would pass a plain <= 0 test.
    if (!(pixelsPerUnit > 0)) throw Error("A sprite needs more than 0 pixels per unit");
}

Sprite::Sprite(const Ref<Texture2D>& texture) : Sprite(texture, Rect::FromMinMax({}, texture->size())) {
    SetName(texture->name());
}

Ref<Sprite> Sprite::Clone() const {
    const Ref<Sprite> copy = Create<Sprite>(_texture, _rect, _pivot, _pixelsPerUnit, _border);
    copy->SetName(name());
    return copy;
}

Bounds Sprite::bounds() const {
    const Vector2 size = _rect.size() / _pixelsPerUnit;
    // The object's origin is the pivot. A 200x100 rectangle at 100 pixels per unit with pivot (0,
    // 0) is 2x1 units with its centre at (1, 0.5).
    return Bounds::FromSize({(0.5f - _pivot) * size, 0}, {size, 0});
}

Rect Sprite::outerUV() const { return Rect::FromMinMax(_rect.min() / _textureSize, _rect.max() / _textureSize); }

// A sprite added under a name already present takes that entry over.
void SpriteAtlas::Add(const Ref<Sprite>& sprite) { _sprites[sprite->name()] = sprite; }

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<Ref<Sprite>> sprites;
    for (const auto& [name, sprite] : _sprites) sprites.push_back(sprite);
    return sprites;
}

void SpriteAtlas::OnDestroy() {
    for (const auto& [name, sprite] : _sprites) DestroyImmediate(sprite);
}

}  // namespace Morvex
