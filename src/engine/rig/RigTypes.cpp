/*
 * Registers the virtual cameras, their group and the driver under the names by which the component
 * registry knows them.
 */
#include "engine/rig/RigTypes.h"

#include "engine/rig/CameraDriver.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void RegisterRigTypes(ComponentTypes& types) {
    types.Add<VirtualCamera>("VirtualCamera");
    types.Add<OrbitCamera>("OrbitCamera");
    types.Add<CameraGroup>("CameraGroup");
    types.Add<CameraDriver>("CameraDriver");
}

}  // namespace Morvex
