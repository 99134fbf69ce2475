#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/CullingGroup.h"

namespace Tavlo {

class CullingManager;

/// Something that wants to know when its sphere comes into view. It is in one manager at most, and leaves that without
/// further events when either of them goes.
class ICulling {
public:
    ICulling() = default;
    /// Registration is neither copied nor assigned.
    ICulling(const ICulling&) {}
    ICulling& operator=(const ICulling&) { return *this; }
    virtual ~ICulling();

    /// -1 while it is not registered. Removing another proxy may change it.
    int GetCullingIndex() const { return _cullingIndex; }
    void SetCullingIndex(int index) { _cullingIndex = index; }

    /// Asked once, when it is added.
    virtual Morvex::Vector3 GetPosition() const = 0;
    virtual float GetRadius() const = 0;

    /// These may add and remove proxies.
    virtual void OnCullingVisible(const Morvex::CullingGroupEvent& event) = 0;
    virtual void OnCullingInvisible(const Morvex::CullingGroupEvent& event) = 0;
    virtual void OnCullingDistanceChanged(const Morvex::CullingGroupEvent& event) = 0;

protected:
    CullingManager* registeredManager() const { return _manager; }

private:
    friend class CullingManager;

    int _cullingIndex = -1;
    CullingManager* _manager = nullptr;
    int _slot = -1;  // the manager's own record of the index, which scripts cannot change
};

/// A proxy that is visible while it is in view and near enough. Its two hooks take turns, OnVisible first.
class CullingBase : public ICulling {
public:
    bool IsVisible() const { return _visible; }

    void OnCullingVisible(const Morvex::CullingGroupEvent& event) override;
    void OnCullingInvisible(const Morvex::CullingGroupEvent& event) override;
    void OnCullingDistanceChanged(const Morvex::CullingGroupEvent& event) override;

protected:
    virtual void OnVisible() {}
    virtual void OnInvisible() {}

    /// The farthest distance band in which it shows.
    int _maxVisibleDistanceLvl = 0;
    int _curDistanceLvl = 0;

private:
    void SetVisible(bool visible);

    bool _visible = false;
};

/// Tells its proxies, which it does not own, about their visibility and distance band. It starts enabled.
class CullingManager {
public:
    static constexpr int MAX_SPHERE_COUNT = 262144;

    CullingManager();
    CullingManager(const CullingManager&) = delete;
    ~CullingManager() { Destroy(); }

    /// Also measures distances from that camera.
    void SetMainCamera(const Morvex::Ref<Morvex::Camera>& camera);
    void SetBoundingDistances(const std::vector<float>& distances) { group().SetBoundingDistances(distances); }
    void SetDistanceReferencePoint(const Morvex::Ref<Morvex::Transform>& reference);
    void ResetDistanceReferencePoint();

    void Enable();
    void Disable();
    /// Drops all proxies without events. From then on the other operations throw.
    void Destroy();

    /// Logs an error when the manager is full or the proxy is registered already.
    void AddCullingProxy(ICulling& proxy);
    /// The proxy gets a last OnCullingInvisible.
    void RemoveCullingProxy(ICulling& proxy);
    int sphereCount() const { return static_cast<int>(_allCullingProxies.size()); }

    /// These throw for an index that is not live.
    bool IsVisible(int cullingIndex) const { return group().IsVisible(cullingIndex); }
    int GetDistance(int cullingIndex) const { return group().GetDistance(cullingIndex); }
    void UpdateBoundSphere(int cullingIndex, Morvex::Vector3 position, float radius);
    void UpdateBoundSpherePosition(int cullingIndex, Morvex::Vector3 position);

private:
    friend class ICulling;

    Morvex::CullingGroup& group() const;
    Morvex::BoundingSphere& SphereAt(int cullingIndex);
    void Forget(ICulling& proxy);
    void OnStateChanged(Morvex::CullingGroupEvent event);

    std::vector<Morvex::BoundingSphere> _boundSpheres;
    std::unique_ptr<Morvex::CullingGroup> _cullingGroup;
    std::vector<ICulling*> _allCullingProxies;
    /// The proxy whose event is being delivered, until it leaves. Shared, since a hook may destroy the manager.
    std::shared_ptr<ICulling*> _receiver = std::make_shared<ICulling*>();
};

}  // namespace Tavlo
