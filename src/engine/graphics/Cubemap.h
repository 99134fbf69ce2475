#pragma once

#include <array>

#include "engine/graphics/Picture.h"
#include "engine/graphics/Texture.h"

namespace Morvex {

/// Six square pictures around a point, sampled by direction.
class Cubemap final : public Texture {
public:
    /// The faces toward +x, -x, +y, -y, +z and -z, each as seen from inside. Throws unless they are equal squares.
    explicit Cubemap(std::array<Picture, 6> faces, bool mipChain = true);

    bool isCube() const override { return true; }

private:
    void Upload() override;

    std::array<Picture, 6> _faces;  // until they are uploaded
};

}  // namespace Morvex
