/*
 * Grows a radius in the shared material while the component is enabled. StartTransition sets the
 * radius back and writes the centre and the sprite's texture rectangle; OnUpdate then writes the
 * radius and enlarges it frame by frame until it passes MAX_RADIUS.
 */
#include "ui/effects/UIImageTransition.h"

#include "core/utility/SceneHelpers.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr PropertyId kRadius = "_Radius";

struct SharedTransition {
    Ref<Material> s_material;
};

Material& TransitionMaterial() {
    Ref<Material>& material = Service<SharedTransition>().s_material;
    if (!material) material = Material::New("Hidden/UI/UIImageTransition");
    return *material;
}

}  // namespace

void UIImageTransition::Describe(Fields<UIImageTransition>& fields) {
    fields.Add("_transitionSpeed", &UIImageTransition::_transitionSpeed);
}

void UIImageTransition::SetTransitionSpeed(float speed) {
    _transitionSpeed = speed;
    StartTransition();
}

Ref<Image> UIImageTransition::image() const { return GetComponent<Image>(); }

void UIImageTransition::StartTransition() {
    // Reset even without an image; the new radius reaches the material with the next OnUpdate.
    _targetRadius = 0;
    const Ref<Image> target = image();
    if (!target) return;
    Material& material = TransitionMaterial();
    material.SetFloat("_CenterX", rectTransform()->pivot().x);
    material.SetFloat("_CenterY", rectTransform()->pivot().y);
    material.SetVector("_UvRect", Utility::GetSpriteUvRect(target->sprite()));
}

void UIImageTransition::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<Image>(); }
// Relies on AddRequiredComponents having put an Image on the object, as the result is not tested.
void UIImageTransition::OnCreate() { image()->SetMaterial(&TransitionMaterial()); }

void UIImageTransition::OnEnable() {
    MeshEffect::OnEnable();
    StartTransition();
}

void UIImageTransition::OnUpdate() {
    if (_targetRadius > MAX_RADIUS) return;
    if (const Ref<Image> target = image(); !target || !target->sprite()) return;
    // Written before it grows, so a restart begins with a radius of 0. At a speed of 50 it grows
    // by 0.5 a second and passes 1.4 after about 2.8 seconds.
    TransitionMaterial().SetFloat(kRadius, _targetRadius);
    _targetRadius += _transitionSpeed / 100 * Time::deltaTime();
}

void UIImageTransition::OnDisable() {
    TransitionMaterial().SetFloat(kRadius, 0);
    MeshEffect::OnDisable();
}

void UIImageTransition::OnDestroy() {
    // The material itself is not destroyed, since other transitions may be using it.
    if (const Ref<Image> target = image()) target->SetMaterial(nullptr);
}

}  // namespace Tavlo
