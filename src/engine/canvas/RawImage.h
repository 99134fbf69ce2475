#pragma once

#include "engine/canvas/Graphic.h"

namespace Morvex {

/// Shows any texture, or a part of it, as one quad. It does not own the texture.
class RawImage : public MaskableGraphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const Ref<Texture>& texture() const { return _texture; }
    void SetTexture(const Ref<Texture>& texture);
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect);

    Ref<Texture> mainTexture() const override { return _texture; }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexList& mesh) override;

private:
    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Morvex
