/*
 * Chooses which virtual camera leads and works out its shot. Enabled cameras sit in a shared list,
 * from which Leading drops the children of groups before Best ranks the rest. A group runs the
 * same ranking over its children, and an orbiting camera changes only the offset that the base
 * Refresh uses.
 */
#include "engine/rig/VirtualCamera.h"

#include "engine/base/Service.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

struct EnabledCameras {
    std::vector<Ref<VirtualCamera>> cameras;
    int64_t enables = 0;
};

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("priority", &VirtualCamera::priority);
    fields.Add("fieldOfView", &VirtualCamera::fieldOfView);
    fields.Add("follow", &VirtualCamera::follow);
    fields.Add("lookAt", &VirtualCamera::lookAt);
    fields.Add("followOffset", &VirtualCamera::followOffset);
}

void VirtualCamera::OnEnable() {
    EnabledCameras& enabled = Service<EnabledCameras>();
    enabled.cameras.push_back(this);
    // The counter only grows, so a camera that is disabled and enabled again ranks as the newest
    // among equal priorities.
    _enabledOrder = ++enabled.enables;
}

void VirtualCamera::OnDisable() { std::erase(Service<EnabledCameras>().cameras, this); }

Ref<VirtualCamera> VirtualCamera::Best(const std::vector<Ref<VirtualCamera>>& cameras) {
    const auto rank = [](const VirtualCamera& camera) { return std::pair(camera.priority, camera._enabledOrder); };
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : cameras) {
        // Asking for the live camera passes over a group that has none to show, so it can't take
        // the lead with nothing behind it.
        if (camera->isActiveAndEnabled() && camera->LiveCamera() && (!best || rank(*camera) > rank(*best)))
            best = camera;
    }
    return best;
}

Ref<VirtualCamera> VirtualCamera::Leading() {
    // A copy, because the filtering below must not take cameras off the shared list.
    std::vector<Ref<VirtualCamera>> cameras = Service<EnabledCameras>().cameras;
    std::erase_if(cameras, [](const Ref<VirtualCamera>& camera) {
        const Ref<Transform>& parent = camera->transform()->parent();
        return parent && parent->GetComponent<CameraGroup>();
    });
    return Best(cameras);
}

CameraShot VirtualCamera::Refresh() {
    Transform& place = *transform();
    // Moving comes before turning, since the direction to the lookAt target depends on where the
    // camera stands.
    if (follow) place.SetPosition(follow->position() + OffsetFromTarget());
    if (lookAt) place.LookAt(lookAt->position());
    return {place.position(), place.rotation(), fieldOfView};
}

void Orbit::Describe(Fields<Orbit>& fields) {
    fields.Add("height", &Orbit::height);
    fields.Add("radius", &Orbit::radius);
}

void OrbitCamera::Describe(Fields<OrbitCamera>& fields) {
    fields.Inherit<VirtualCamera>();
    fields.Add("orbits", &OrbitCamera::orbits);
    fields.Add("xAxis", &OrbitCamera::xAxis);
    fields.Add("yAxis", &OrbitCamera::yAxis);
}

Vector3 OrbitCamera::OffsetFromTarget() const {
    const auto behind = [&](int orbit) { return Vector3(0, orbits[orbit].height, -orbits[orbit].radius); };
    // The parabola through the bottom orbit at -1, the middle one at 0 and the top one at 1.
    const float t = 2 * Math::Clamp01(yAxis) - 1;
    // The three factors add up to 1. A yAxis of 0.75 makes t 0.5 and the factors -0.125, 0.75 and
    // 0.375, so the default orbits give a height of -0.05 + 1.875 + 1.6875 = 3.5125.
    const Vector3 offset = behind(2) * (t * (t - 1) / 2) + behind(1) * (1 - t * t) + behind(0) * (t * (t + 1) / 2);
    return followOffset + Math::AngleAxis(xAxis, kUp) * offset;
}

std::vector<Ref<VirtualCamera>> CameraGroup::childCameras() const {
    std::vector<Ref<VirtualCamera>> cameras;
    for (const Ref<Transform>& child : transform()->children()) {
        if (const auto camera = child->GetComponent<VirtualCamera>()) cameras.push_back(camera);
    }
    return cameras;
}

// Resolves through nested groups, so the result is the camera at the end of the chain and not a
// group.
Ref<VirtualCamera> CameraGroup::LiveCamera() {
    const Ref<VirtualCamera> best = Best(childCameras());
    return best ? best->LiveCamera() : nullptr;
}

CameraShot CameraGroup::Refresh() {
    const Ref<VirtualCamera> live = LiveCamera();
    // With no live child the group gives a shot of its own, from its own transform and targets.
    return live ? live->Refresh() : VirtualCamera::Refresh();
}

}  // namespace Morvex
