#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Camera;
}

namespace Tavlo {

/// Turns a node to face the camera, and scales it so that one of its units is one reference pixel at any distance.
class HudAdjust final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<HudAdjust>& fields);

    /// The main camera unless another is set.
    Morvex::Ref<Morvex::Camera> renderCamera() const;
    void SetRenderCamera(const Morvex::Ref<Morvex::Camera>& camera) { _renderCamera = camera; }

private:
    void OnLateUpdate() override;

    Morvex::Ref<Morvex::Transform> _adjustNodeTrans;
    bool _autoScale = true;
    Morvex::Vector3 _baseScale{0.01f, 0.01f, 0.01f};  // the size of a unit at distance 1
    float _lastFieldOfView = 0;
    Morvex::Ref<Morvex::Camera> _renderCamera;
};

}  // namespace Tavlo
