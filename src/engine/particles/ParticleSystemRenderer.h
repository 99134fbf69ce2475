#pragma once

#include "engine/particles/QuadRenderer.h"

namespace Morvex {

/// Draws the particles of the system beside it as squares that face the camera, scaled with their object.
class ParticleSystemRenderer final : public QuadRenderer {
public:
    Bounds bounds() const override;

private:
    void AddQuads(const Camera& camera) override;
};

}  // namespace Morvex
