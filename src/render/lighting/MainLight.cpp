/*
 * Two separate behaviours work on lights: one copies the main camera's yaw to its light on each
 * update, the other hands its world-to-local matrix to the shaders once, at the start.
 */
#include "render/lighting/MainLight.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

Ref<Transform> FindMainCamera() {
    if (const Ref<Camera> main = Camera::main()) return main->transform();
    for (const Ref<Camera>& camera : Camera::allCameras()) {
        const std::string tag = camera->gameObject()->tag();
        Log::Info("{}", tag);
        if (tag.find("MainCamera") != tag.npos) return camera->transform();
    }
    return nullptr;
}

}  // namespace

void BindLightToCamera::Describe(Fields<BindLightToCamera>& fields) {
    fields.Add("mainCamera", &BindLightToCamera::mainCamera);
}

void BindLightToCamera::OnUpdate() {
    if (!mainCamera) mainCamera = FindMainCamera();
    if (!mainCamera) return;
    // Pitch and roll stay the light's own. With the camera's yaw at 90 and the offset of -25, the
    // light's yaw becomes 65.
    const Vector3 own = transform()->eulerAngles();
    transform()->SetEulerAngles({own.x, mainCamera->eulerAngles().y + yOffset, own.z});
}

void QmrMainLightDir::OnStart() { Shader::globals().SetMatrix("_WorldToMainLight", transform()->worldToLocalMatrix()); }

}  // namespace Tavlo
