#pragma once

#include "engine/scene/Behaviour.h"
#include "loading/CullingManager.h"

namespace Tavlo {

/// A sphere around its object whose culling events go to scripts as they come, with no limit on the distance.
class CullingBehaviour final : public Morvex::Behaviour, public ICulling {
public:
    using CullingCallback = Morvex::Callback<void(bool visible, int band)>;

    static void Describe(Morvex::Fields<CullingBehaviour>& fields);

    /// Counts from the next StartCulling.
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Whether the sphere follows the object.
    bool dynamic() const { return _dynamic; }
    void SetDynamic(bool dynamic) { _dynamic = dynamic; }

    void StartCulling();
    void StopCulling();

    Morvex::Vector3 GetPosition() const override;
    float GetRadius() const override { return _radius; }
    void OnCullingVisible(const Morvex::CullingGroupEvent& event) override;
    void OnCullingInvisible(const Morvex::CullingGroupEvent& event) override;
    void OnCullingDistanceChanged(const Morvex::CullingGroupEvent& event) override;

    /// The one that StartCulling joins.
    std::shared_ptr<CullingManager> cullingManager;
    CullingCallback onVisibleCallback;
    CullingCallback onInvisibleCallback;
    CullingCallback onDistanceChangedCallback;

private:
    void OnUpdate() override;
    void OnDestroy() override { StopCulling(); }

    void Report(std::string_view hook, const CullingCallback& callback, bool visible, int band) const;

    float _radius = 1;
    bool _dynamic = false;
};

}  // namespace Tavlo
