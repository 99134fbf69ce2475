/*
 * Turns the state changes of a CullingGroup into calls on registered proxies. A proxy's slot is
 * both its place in the proxy list and the index of its sphere, and the group's events name
 * proxies by that index, so adding appends and Forget closes gaps by moving the last entry.
 * CullingBase reduces the events to one shown-or-hidden flag. Hooks may remove proxies or destroy
 * the manager in the middle of an event, which OnStateChanged survives by watching a shared cell
 * that Forget clears.
 */
#include "loading/CullingManager.h"

#include "engine/base/Error.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

namespace Tavlo {

using namespace Morvex;

ICulling::~ICulling() {
    // Forget calls no virtual method on the proxy, which matters because the derived part is
    // already gone here.
    if (_manager) _manager->Forget(*this);
}

void CullingBase::OnCullingVisible(const CullingGroupEvent& event) {
    SetVisible(event.currentDistance <= _maxVisibleDistanceLvl);
}

void CullingBase::OnCullingInvisible(const CullingGroupEvent&) { SetVisible(false); }

void CullingBase::OnCullingDistanceChanged(const CullingGroupEvent& event) {
    _curDistanceLvl = event.currentDistance;
    // The band can change while the sphere is out of view, so both conditions count. With a limit
    // of 1, bands 0 and 1 show and band 2 hides.
    SetVisible(event.isVisible && event.currentDistance <= _maxVisibleDistanceLvl);
}

void CullingBase::SetVisible(bool visible) {
    // The flag is stored before the hook runs, and a repeated state runs no hook.
    if (std::exchange(_visible, visible) != visible) visible ? OnVisible() : OnInvisible();
}

// The sphere array gets its full size at once, so it never has to grow after the group has been
// given it.
CullingManager::CullingManager() : _boundSpheres(MAX_SPHERE_COUNT), _cullingGroup(std::make_unique<CullingGroup>()) {
    _cullingGroup->SetBoundingSpheres(_boundSpheres);
    _cullingGroup->SetBoundingSphereCount(0);
    _cullingGroup->onStateChanged = [this](const CullingGroupEvent& event) { OnStateChanged(event); };
}

CullingGroup& CullingManager::group() const {
    if (!_cullingGroup) throw Error("The CullingManager has been destroyed");
    return *_cullingGroup;
}

void CullingManager::SetMainCamera(const Ref<Camera>& camera) {
    group().SetTargetCamera(camera);
    ResetDistanceReferencePoint();
}

void CullingManager::SetDistanceReferencePoint(const Ref<Transform>& reference) {
    group().SetDistanceReferencePoint(reference);
}

void CullingManager::ResetDistanceReferencePoint() {
    const Ref<Camera> camera = group().targetCamera();
    SetDistanceReferencePoint(camera ? camera->transform() : nullptr);
}

void CullingManager::Enable() {
    if (_cullingGroup) _cullingGroup->enabled = true;
}

void CullingManager::Disable() {
    if (_cullingGroup) _cullingGroup->enabled = false;
}

// The proxies must go before the group, since Forget still uses it. A second call, as from the
// destructor, finds nothing left to do.
void CullingManager::Destroy() {
    while (!_allCullingProxies.empty()) Forget(*_allCullingProxies.back());
    _cullingGroup.reset();
}

void CullingManager::AddCullingProxy(ICulling& proxy) {
    const int index = sphereCount();
    if (proxy._manager) return Log::Error("AddCullingProxy: already added!!cullingIndex = {0}", proxy._slot);
    if (index == MAX_SPHERE_COUNT) return Log::Error("AddCullingProxy: no room for more than {0} proxies!!", index);

    _boundSpheres[index] = {proxy.GetPosition(), proxy.GetRadius()};
    group().SetBoundingSphereCount(index + 1);
    _allCullingProxies.push_back(&proxy);
    proxy._manager = this;
    proxy._cullingIndex = proxy._slot = index;
}

void CullingManager::RemoveCullingProxy(ICulling& proxy) {
    if (proxy._manager != this) {
        return Log::Error("RemoveCullingProxy: no such proxy!!cullingIndex = {0}", proxy.GetCullingIndex());
    }
    // It is out before its hook runs, whatever that does, but still knows its index.
    const int index = proxy._cullingIndex;
    Forget(proxy);
    proxy._cullingIndex = index;
    Guarded([&] { proxy.OnCullingInvisible({}); });
    // The hook may have added the proxy again, and then its new index must stand.
    if (!proxy._manager) proxy._cullingIndex = -1;
}

void CullingManager::Forget(ICulling& proxy) {
    const int index = proxy._slot;
    ICulling* last = _allCullingProxies.back();
    // With A, B, C in slots 0, 1, 2, forgetting A puts C in slot 0 and leaves two entries.
    _allCullingProxies[index] = last;
    last->_cullingIndex = last->_slot = index;
    _allCullingProxies.pop_back();
    _cullingGroup->EraseSwapBack(index);

    proxy._manager = nullptr;
    // This has to follow the move above: when the proxy is itself the last entry, that move has
    // just written its old index back.
    proxy._cullingIndex = proxy._slot = -1;
    if (*_receiver == &proxy) *_receiver = nullptr;
}

BoundingSphere& CullingManager::SphereAt(int cullingIndex) {
    // The limit is the number of live proxies, not the size of the array, whose remaining entries
    // belong to nobody.
    if (cullingIndex < 0 || cullingIndex >= sphereCount()) throw Error("There is no sphere {}", cullingIndex);
    return _boundSpheres[cullingIndex];
}

void CullingManager::UpdateBoundSphere(int cullingIndex, Vector3 position, float radius) {
    SphereAt(cullingIndex) = {position, radius};
}

void CullingManager::UpdateBoundSpherePosition(int cullingIndex, Vector3 position) {
    SphereAt(cullingIndex).position = position;
}

void CullingManager::OnStateChanged(CullingGroupEvent event) {
    // This copy keeps the cell alive if a hook destroys the manager; after the hooks, only the
    // cell and the event are used.
    const auto receiver = _receiver;
    ICulling*& proxy = *receiver = _allCullingProxies[event.index];
    if (event.hasBecomeInvisible()) Guarded([&] { proxy->OnCullingInvisible(event); });
    if (event.hasBecomeVisible()) Guarded([&] { proxy->OnCullingVisible(event); });
    if (proxy && event.currentDistance != event.previousDistance) {
        // The first hook may have removed another proxy and so moved this one. If it was last in
        // slot 5 and slot 2 was freed, the event must now say 2.
        event.index = proxy->_slot;
        Guarded([&] { proxy->OnCullingDistanceChanged(event); });
    }
}

}  // namespace Tavlo
