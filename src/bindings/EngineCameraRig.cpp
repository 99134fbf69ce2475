/*
 * Gives scripts the virtual cameras, their orbits and the driver that reports which camera is
 * active, all inside the CameraRig submodule.
 */
#include "bindings/Binding.h"
#include "engine/rig/CameraDriver.h"

namespace Tavlo {

void BindEngineCameraRig(const Modules& modules) {
    const Lua::Module rig = modules.engine.Sub("CameraRig");
    // The lambda fixes Refresh to its form without arguments and returns nothing to the script.
    // OrbitCamera and CameraGroup name this type as their base, so it is registered first.
    rig.Class<VirtualCamera, Behaviour>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Method("Refresh", [](VirtualCamera& camera) { camera.Refresh(); });

    rig.Value<Orbit>("Orbit")
        .Constructor<float, float>()
        .Field("height", &Orbit::height)
        .Field("radius", &Orbit::radius);

    rig.Class<OrbitCamera, VirtualCamera>("OrbitCamera")
        .Field("orbits", &OrbitCamera::orbits)
        .Field("xAxis", &OrbitCamera::xAxis)
        .Field("yAxis", &OrbitCamera::yAxis);

    // LiveCamera is a method and must be called, while childCameras is read like a field.
    rig.Class<CameraGroup, VirtualCamera>("CameraGroup")
        .Property("childCameras", &CameraGroup::childCameras)
        .Method("LiveCamera", &CameraGroup::LiveCamera);

    rig.Class<CameraDriver, Behaviour>("CameraDriver")
        .Property("activeVirtualCamera", &CameraDriver::activeVirtualCamera)
        .Property("isBlending", &CameraDriver::isBlending)
        .Field("blendTime", &CameraDriver::blendTime);
}

}  // namespace Tavlo
