#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"

namespace Morvex {

class Light;

/// The service that knows the enabled lights and fills the uniforms of lighting.glsl.
class Lighting {
public:
    struct Features {
        bool extraLights = false;
        bool lightmap = false;
    };

    Features Publish(const DrawCall& call, Vector3 eye, PropertySheet& values);

    std::vector<const Light*> lights;

private:
    bool PublishLights(int layer, Vector3 eye, PropertySheet& values);

    std::vector<std::pair<float, const Light*>> _byDistance;
};

}  // namespace Morvex
