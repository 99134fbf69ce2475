/*
 * Moves a point in world space on a damped spring towards the bone's posed tip, then turns the
 * bone to aim at it. The posed rotation and the last written one are kept apart, so that a swing
 * is not taken for a pose and added up from frame to frame.
 */
#include "engine/animation/SpringBone.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Morvex {
namespace {

constexpr float kLongestStep = 1.f / 120;
constexpr float kLongestFrame = 0.1f;

}  // namespace

void SpringBone::Describe(Fields<SpringBone>& fields) {
    fields.Add("tip", &SpringBone::tip);
    fields.Add("stiffness", &SpringBone::stiffness);
    fields.Add("damping", &SpringBone::damping);
    fields.Add("gravity", &SpringBone::gravity);
    fields.Add("maxAngle", &SpringBone::maxAngle);
}

void SpringBone::OnEnable() {
    PhasedBehaviour::OnEnable();
    _posed = _swung = transform()->localRotation();
    _settled = false;
}

void SpringBone::OnDisable() {
    PhasedBehaviour::OnDisable();
    // A rotation that something else has set since then is left as it is.
    if (transform()->localRotation() == _swung) transform()->SetLocalRotation(_posed);
}

void SpringBone::OnPhase() {
    Transform& bone = *transform();
    // Unless a clip has posed the bone anew, last frame's swing is still in it.
    if (bone.localRotation() != _swung) _posed = bone.localRotation();
    bone.SetLocalRotation(_posed);

    const Vector3 pivot = bone.position();
    const Vector3 posedArm = bone.TransformVector(tip);
    if (!std::exchange(_settled, true)) {
        _tipPosition = pivot + posedArm;
        _velocity = {};
    }
    // Short steps keep a stiff spring stable. A frame of 0.02 runs as two steps of 1/120 and one
    // of about 0.0033.
    for (float left = std::min(Time::deltaTime(), kLongestFrame); left > 0; left -= kLongestStep) {
        const float step = std::min(left, kLongestStep);
        _velocity += ((pivot + posedArm - _tipPosition) * stiffness + gravity) * step;
        _velocity *= std::exp(-damping * step);
        _tipPosition += _velocity * step;
    }

    const float angle = Math::Angle(posedArm, _tipPosition - pivot);
    Quaternion swing = Math::FromToRotation(posedArm, _tipPosition - pivot);
    // An angle of 90 with a maxAngle of 60 keeps two thirds of the swing.
    if (angle > maxAngle) swing = Math::Slerp(Quaternion(), swing, maxAngle / angle);
    // Puts the tip back at arm's length, then drops the speed along the arm, which a turning bone
    // cannot follow.
    _tipPosition = pivot + swing * posedArm;
    const Vector3 along = Math::Normalized(_tipPosition - pivot);
    _velocity -= along * glm::dot(_velocity, along);

    bone.SetRotation(swing * bone.rotation());
    // Read back from the bone, as the next phase compares it with localRotation().
    _swung = bone.localRotation();
}

}  // namespace Morvex
