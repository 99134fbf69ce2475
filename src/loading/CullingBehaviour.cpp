/*
 * Enters its object as a sphere with a culling manager and passes the manager's events on to
 * callbacks. StartCulling joins, OnUpdate moves the sphere if it is dynamic, and StopCulling
 * leaves. An index of zero or more means that the object is registered.
 */
#include "loading/CullingBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Tavlo {

using namespace Morvex;

void CullingBehaviour::Describe(Fields<CullingBehaviour>& fields) {
    fields.Add("_radius", &CullingBehaviour::_radius);
    fields.Add("_dynamic", &CullingBehaviour::_dynamic);
}

void CullingBehaviour::StartCulling() {
    if (GetCullingIndex() >= 0) return Log::Error("{}StartCulling: _cullingIndex >= 0!!!", name());
    if (cullingManager) cullingManager->AddCullingProxy(*this);
}

void CullingBehaviour::StopCulling() {
    // The public cullingManager may have been replaced since StartCulling, so the removal goes
    // through registeredManager.
    if (registeredManager()) registeredManager()->RemoveCullingProxy(*this);
}

void CullingBehaviour::OnUpdate() {
    if (_dynamic && registeredManager())
        registeredManager()->UpdateBoundSpherePosition(GetCullingIndex(), GetPosition());
}

Vector3 CullingBehaviour::GetPosition() const { return transform()->position(); }

void CullingBehaviour::OnCullingVisible(const CullingGroupEvent& event) {
    Report("OnCullingVisible", onVisibleCallback, true, event.currentDistance);
}

void CullingBehaviour::OnCullingInvisible(const CullingGroupEvent& event) {
    Report("OnCullingInvisible", onInvisibleCallback, false, event.currentDistance);
}

void CullingBehaviour::OnCullingDistanceChanged(const CullingGroupEvent& event) {
    // A change of distance does not imply visibility, so that is taken from the event.
    Report("OnCullingDistanceChanged", onDistanceChangedCallback, event.isVisible, event.currentDistance);
}

void CullingBehaviour::Report(std::string_view hook, const CullingCallback& callback, bool visible, int band) const {
    // An event that finds no valid index is logged and does not reach the callback.
    if (GetCullingIndex() < 0) return Log::Info("{}:index = {}", hook, GetCullingIndex());
    callback(visible, band);
}

}  // namespace Tavlo
