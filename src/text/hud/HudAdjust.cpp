/*
 * Runs late in each frame: it finds the camera, refreshes the base scale when the field of view
 * has changed, turns the node along the camera's forward direction and, if _autoScale is set,
 * scales it in proportion to its depth.
 */
#include "text/hud/HudAdjust.h"

#include "core/AppConst.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Tavlo {

using namespace Morvex;

void HudAdjust::Describe(Fields<HudAdjust>& fields) {
    fields.Add("_adjustNodeTrans", &HudAdjust::_adjustNodeTrans);
    fields.Add("_autoScale", &HudAdjust::_autoScale);
    fields.Add("_baseScale", &HudAdjust::_baseScale);
    fields.Add("_renderCamera", &HudAdjust::_renderCamera);
}

Ref<Camera> HudAdjust::renderCamera() const { return _renderCamera ? _renderCamera : Camera::main(); }

void HudAdjust::OnLateUpdate() {
    constexpr float kLeastScale = 0.001f;
    const Ref<Camera> camera = renderCamera();
    if (!camera || !_adjustNodeTrans) return;
    if (camera->fieldOfView != _lastFieldOfView && camera->rect.height > 0) {
        _lastFieldOfView = camera->fieldOfView;
        const AppConst& constants = Service<AppConst>();
        const float reference =
            Screen::width() > Screen::height() ? constants.ReferenceScreenWidth : constants.ReferenceScreenHeight;
        // The height seen at distance 1, divided among the reference pixels. With 90 degrees, a
        // reference of 1000 and a full-height camera this is 2 / 1000 = 0.002, so at depth 5 a
        // unit measures 0.01.
        _baseScale = Vector3(2 * std::tan(_lastFieldOfView / 2 * Math::kDeg2Rad) / reference / camera->rect.height);
    }

    const Vector3 forward = camera->transform()->forward();
    _adjustNodeTrans->SetForward(forward);
    if (!_autoScale) return;
    const float depth = glm::dot(transform()->position() - camera->transform()->position(), forward);
    // Dividing by this object's world scale cancels it out, and the lower limit prevents a
    // division by zero.
    _adjustNodeTrans->SetLocalScale(_baseScale * depth / glm::max(transform()->lossyScale(), kLeastScale));
}

}  // namespace Tavlo
