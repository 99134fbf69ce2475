#pragma once

#include "engine/graphics/Renderer.h"

namespace Tavlo {

/// Gives the renderer beside it a flat shadow at the height of `baseTransform`, through a material that it owns.
class DynamicShadowPartner final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<DynamicShadowPartner>& fields);

    Morvex::Ref<Morvex::Transform> baseTransform;
    /// These two are read once, at the start.
    Morvex::Vector3 lightDirection;
    Morvex::Color shadowColor;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Morvex::Ref<Morvex::Renderer> _renderer;
    Morvex::Ref<Morvex::Material> _material;
    bool _reportedNoBase = false;
};

}  // namespace Tavlo
