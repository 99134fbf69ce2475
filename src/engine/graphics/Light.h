#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

/// Shines along its object's forward axis. A draw gets the brightest directional light, and the four point and spot
/// lights nearest to the camera, of those whose mask holds its layer.
class Light final : public Behaviour {
public:
    static void Describe(Fields<Light>& fields);

    LightType type = LightType::Point;
    Color color = Colors::kWhite;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // the whole cone
    int cullingMask = -1;
    /// Only kept: the engine draws no shadows of its own, the host's shadow maps do.
    LightShadows shadows = LightShadows::None;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Morvex
