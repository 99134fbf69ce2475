#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Turns its light about the vertical axis along with the main camera.
class BindLightToCamera final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<BindLightToCamera>& fields);

    Morvex::Ref<Morvex::Transform> mainCamera;

private:
    static constexpr float yOffset = -25;

    void OnUpdate() override;
};

/// Publishes where its object stands at the start, as "_WorldToMainLight".
class QmrMainLightDir final : public Morvex::Behaviour {
    void OnStart() override;
};

}  // namespace Tavlo
