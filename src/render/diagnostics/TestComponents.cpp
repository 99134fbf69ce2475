/*
 * Holds the behaviour of several unrelated test components, which share no state. SwimTest reacts
 * to trigger events and passes a lift to its first child and its animator, CameraRotControllerTest
 * turns mouse movement into angles, and the others do a single small thing or only list their
 * fields.
 */
#include "render/diagnostics/TestComponents.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void SwimTest::Describe(Fields<SwimTest>& fields) { fields.Add("animator", &SwimTest::animator); }

void SwimTest::OnTriggerEnter(Collider& other) { Log::Info("SwimTest: entered {}", other.name()); }

void SwimTest::OnTriggerStay(Collider& other) {
    constexpr float kSwimmingDepth = 0.9f;
    // Lift is measured from this object, which isn't itself moved by it, so the result doesn't
    // feed back into the next call. With water at 3 and the actor at 1 it is 1.1; with water at
    // 1.5 the difference is negative and becomes 0, which means wading.
    const float lift = std::max(0.f, other.transform()->position().y - transform()->position().y - kSwimmingDepth);
    SetLift(lift);
    if (animator) animator->transform()->SetLocalPosition({0, lift, 0});
}

void SwimTest::OnTriggerExit(Collider& other) {
    Log::Info("SwimTest: left {}", other.name());
    SetLift(0);
}

// Sets the height outright, so repeated calls don't add up. A lift of exactly 0 also ends the
// swimming state.
void SwimTest::SetLift(float lift) {
    if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition({0, lift, 0});
    if (animator) animator->SetBool("swimming", lift > 0);
}

void CameraDepthOnOffTest::OnStart() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->depthTextureMode = DepthTextureMode::Depth;
}

void CameraRotControllerTest::Describe(Fields<CameraRotControllerTest>& fields) {
    fields.Add("scale", &CameraRotControllerTest::scale);
}

void CameraRotControllerTest::OnUpdate() {
    // Starting from the point of the press keeps the first frame of a drag from jumping by the
    // distance to the last one.
    if (Input::GetMouseButtonDown(0)) pressPos = Input::mousePosition();
    if (!Input::GetMouseButton(0)) return;
    // The exchange leaves the current position for the next frame, so each frame turns by its own
    // movement only: 10 pixels to the right at scale 0.1 add 1 degree about y.
    const Vector3 turn = (Input::mousePosition() - std::exchange(pressPos, Input::mousePosition())) * scale;
    const Vector3 angles = transform()->eulerAngles();
    transform()->SetEulerAngles({std::fmod(angles.x - turn.y, 360.f), std::fmod(angles.y + turn.x, 360.f), angles.z});
}

void LabelDemo::Describe(Fields<LabelDemo>& fields) {
    fields.Add("enum1", &LabelDemo::enum1);
    fields.Add("fog01", &LabelDemo::fog01);
    fields.Add("fogDensity", &LabelDemo::fogDensity);
    fields.Add("fogHeightFalloff", &LabelDemo::fogHeightFalloff);
    fields.Add("fogHeight", &LabelDemo::fogHeight);
    fields.Add("fog02", &LabelDemo::fog02);
    fields.Add("fogDensity2", &LabelDemo::fogDensity2);
    fields.Add("fogHeightFalloff2", &LabelDemo::fogHeightFalloff2);
    fields.Add("fogHeight2", &LabelDemo::fogHeight2);
    fields.Add("fogInscatteringColor", &LabelDemo::fogInscatteringColor);
    fields.Add("op", &LabelDemo::op);
    fields.Add("val", &LabelDemo::val);
    fields.Add("fishMap", &LabelDemo::fishMap);
}

void MakeEditorWindowUpdate::OnUpdate() {
    // `global` is static, so one reference serves all instances, and while it is empty each of
    // them removes its object at its next update.
    if (!global) DestroyImmediate(gameObject());
}

PlayableAsset::Playable MyPlayableAsset::CreatePlayable(GameObject&) {
    // Throwing means that a caller never gets a Playable from this clip.
    throw Error("MyPlayableAsset is not implemented");
}

}  // namespace Tavlo
