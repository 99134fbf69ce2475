#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Turns another rectangle about its own z axis.
class Spinner final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<Spinner>& fields);

    Morvex::Ref<Morvex::RectTransform> Progress;
    float RotationSpeed = 100;  // degrees per second

private:
    void OnUpdate() override;
};

/// Turns its object at a steady rate.
class UIRotation final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIRotation>& fields);

private:
    void OnUpdate() override;

    float _angleSpeed = 90;  // degrees per second
};

}  // namespace Tavlo
