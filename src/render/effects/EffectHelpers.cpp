/*
 * Holds back, sizes, sorts and clears the renderers and particle systems found beside or below a
 * component. The delay is the one part that works across several callbacks: enabling collects and
 * stops the targets, the update releases them, and the late update keeps them stopped until then.
 */
#include "render/effects/EffectHelpers.h"

#include "engine/base/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "render/effects/MaterialCurves.h"

namespace Tavlo {

using namespace Morvex;

void EffectDelayToPlay::Describe(Fields<EffectDelayToPlay>& fields) {
    fields.Add("delayTime", &EffectDelayToPlay::delayTime);
}

void EffectDelayToPlay::OnEnable() {
    // A set value means the delay is running. Disabling the controllers here and enabling them
    // later restarts their curve clock, so their curves begin at the end of the delay.
    _waitingSince = Time::time();
    _particles = GetComponentsInChildren<ParticleSystem>();
    _controllers = GetComponentsInChildren<MatCurveController>();
    for (const Ref<MatCurveController>& controller : _controllers) controller->SetEnabled(false);
    for (const Ref<ParticleSystem>& particles : _particles) particles->Stop();
}

void EffectDelayToPlay::OnUpdate() {
    // With a delay of 2 and an enable at time 10, this passes in the first update after 12. The
    // reset makes it pass once per enable, and keeps this frame's OnLateUpdate from stopping what
    // is started below.
    if (!_waitingSince || Time::time() <= *_waitingSince + delayTime) return;
    _waitingSince.reset();
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (particles) particles->Play();
    }
    for (const Ref<MatCurveController>& controller : _controllers) {
        if (controller) controller->SetEnabled(true);
    }
}

// A system that was enabled after this component has started by itself. It is stopped this late in the frame because
// an effect that a loader makes gets no OnUpdate before its first particles would be emitted.
void EffectDelayToPlay::OnLateUpdate() {
    if (!_waitingSince) return;
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (particles) particles->Stop();
    }
}

void ParticleScale::Describe(Fields<ParticleScale>& fields) { fields.Add("_radius", &ParticleScale::_radius); }

void ParticleScale::SetRadius(float radius) {
    // The value is kept even when there is no particle system to receive it.
    _radius = radius;
    if (const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>()) particles->shape.radius = radius;
}

void MeshSortingOrder::OnEnable() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->sortingOrder = 1000;
}

void TrailRendererPartner::OnDisable() {
    if (const Ref<TrailRenderer> trail = GetComponent<TrailRenderer>()) trail->Clear();
}

void RendererSortLayerViewer::Describe(Fields<RendererSortLayerViewer>& fields) {
    fields.Add("_layerName", &RendererSortLayerViewer::_layerName);
    fields.Add("_layerIndex", &RendererSortLayerViewer::_layerIndex);
}

void RendererSortLayerViewer::OnEnable() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    // These are copies taken on enable, so a later change of the renderer's sorting does not show
    // here.
    _layerName = renderer->sortingLayerName();
    _layerIndex = renderer->sortingOrder;
}

}  // namespace Tavlo
