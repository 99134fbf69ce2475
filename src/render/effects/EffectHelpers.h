#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Morvex {
class ParticleSystem;
}

/// Small components of effect templates that time, size and sort what is beside them.
namespace Tavlo {

class MatCurveController;

/// Holds back the particle systems and curve controllers in its hierarchy each time it is enabled.
class EffectDelayToPlay final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<EffectDelayToPlay>& fields);

    float delayTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::optional<float> _waitingSince;
    std::vector<Morvex::Ref<Morvex::ParticleSystem>> _particles;
    std::vector<Morvex::Ref<MatCurveController>> _controllers;
};

/// Sets the radius of the emission shape of the particle system beside it.
class ParticleScale final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ParticleScale>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 1;
};

/// Draws the renderer beside it over those of ordinary sorting orders.
class MeshSortingOrder final : public Morvex::Behaviour {
private:
    void OnCreate() override { OnEnable(); }
    void OnEnable() override;
};

/// Keeps a pooled effect's trail from reaching back to where it was last used.
class TrailRendererPartner final : public Morvex::Behaviour {
private:
    void OnDisable() override;
};

/// Shows an author the sorting of the mesh renderer beside it.
class RendererSortLayerViewer final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<RendererSortLayerViewer>& fields);

    std::string _layerName;
    int _layerIndex = 0;

private:
    void OnEnable() override;
};

/// A marker that templates carry.
class RootMo final : public Morvex::Behaviour {};

}  // namespace Tavlo
