#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Morvex {

/// Draws a sprite in its object's x-y plane. Without a material it uses the shared one of "Morvex/Sprite".
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

    Ref<Sprite> sprite;
    Color color = Colors::kWhite;
    bool flipX = false;
    bool flipY = false;

private:
    Matrix4x4 QuadToWorld() const;

    PropertySheet _spriteValues;
};

}  // namespace Morvex
