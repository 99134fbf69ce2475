/*
 * Each time its phase runs, asks for the leading virtual camera, resolves it to the one that takes
 * the shot, and applies that shot to its own transform and camera.
 */
#include "engine/rig/CameraDriver.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void CameraDriver::Describe(Fields<CameraDriver>& fields) { fields.Add("blendTime", &CameraDriver::blendTime); }

void CameraDriver::OnPhase() {
    const Ref<VirtualCamera> leading = VirtualCamera::Leading();
    const Ref<VirtualCamera> live = leading ? leading->LiveCamera() : nullptr;
    // Blending from the last shown shot keeps the picture steady even when the lead changes
    // mid-blend. With nothing shown before, the start is empty and the new shot is cut to.
    if (std::exchange(_live, live) != live) {
        _blendStart = _shown;
        _blended = 0;
    }
    if (!live) {
        _shown = _blendStart = std::nullopt;
        return;
    }

    CameraShot shot = live->Refresh();
    _blended += Time::deltaTime();
    // Must precede smoothstep, which would divide by zero for a blendTime of 0.
    if (_blended >= blendTime) _blendStart.reset();
    if (_blendStart) {
        const float t = glm::smoothstep(0.f, blendTime, _blended);
        shot = {Math::Lerp(_blendStart->position, shot.position, t),
                Math::Slerp(_blendStart->rotation, shot.rotation, t),
                Math::Lerp(_blendStart->fieldOfView, shot.fieldOfView, t)};
    }
    _shown = shot;
    transform()->SetPosition(shot.position);
    transform()->SetRotation(shot.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace Morvex
