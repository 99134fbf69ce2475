#pragma once

#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Texture2D.h"

namespace Morvex {

/// A rectangle of a texture, which it does not own.
class Sprite final : public Asset {
public:
    /// `rect` is in pixels and `pivot` a fraction of it. `border` is left, bottom, right, top in pixels. Throws for a
    /// missing texture or a rectangle that reaches outside it.
    Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           Vector4 border = {});
    /// The whole texture.
    explicit Sprite(const Ref<Texture2D>& texture);
    Ref<Sprite> Clone() const;

    const Ref<Texture2D>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    /// In pixels from the rectangle's corner.
    Vector2 pivot() const { return _pivot * _rect.size(); }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 border() const { return _border; }
    /// In units, around the pivot.
    Bounds bounds() const;

    /// The texture coordinates of the whole, and of what lies inside the border.
    Rect outerUV() const;

private:
    Ref<Texture2D> _texture;
    Vector2 _textureSize;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

/// Sprites by name. They are destroyed with it; their textures are not.
class SpriteAtlas final : public Asset {
public:
    /// Under the sprite's own name.
    void Add(const Ref<Sprite>& sprite);
    /// The atlas's own sprite, not a copy; none for an unknown name.
    Ref<Sprite> GetSprite(std::string_view name) const;
    /// Sorted by name.
    std::vector<Ref<Sprite>> GetSprites() const;
    int spriteCount() const { return static_cast<int>(_sprites.size()); }

private:
    void OnDestroy() override;

    std::map<std::string, Ref<Sprite>, std::less<>> _sprites;
};

}  // namespace Morvex
