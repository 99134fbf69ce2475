/*
 * Hands a stroke to a brush material as shader properties, and keeps one camera for all painters
 * to render with.
 */
#include "render/ground/Brush.h"

#include "engine/base/Service.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

struct CaptureCameraHolder {
    Ref<Camera> camera;
};

}  // namespace

void BrushStroke::ApplyTo(Material& material) const {
    // The inverse takes a world point into the brush's own box, where the stroke's origin is zero
    // and lengths are divided by `size`. With size 2, a point 1 unit along the ray lands at z =
    // 0.5.
    material.SetMatrix("Global_DECAL_MAT",
                       glm::inverse(Math::TRS(origin, Math::LookRotation(direction), Vector3(size))));
    material.SetVector("Global_DECAL_NORMAL", {normal, 0});
    material.SetTexture("_DecalBrush", brush);
    material.SetMainColor(color);
}

void SingleMorvexLayer::Describe(Fields<SingleMorvexLayer>& fields) {
    fields.Add("m_LayerIndex", &SingleMorvexLayer::m_LayerIndex);
}

Ref<Camera> CameraCommon::GetCmpCamera() {
    Ref<Camera>& camera = Service<CaptureCameraHolder>().camera;
    if (!camera) {
        camera = GameObject::New("CmpCamera")->AddComponent<Camera>();
        camera->SetEnabled(false);
    }
    return camera;
}

}  // namespace Tavlo
