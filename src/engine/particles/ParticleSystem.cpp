/*
 * Simulates particles on the CPU: each frame it ages and moves the living ones, removes the
 * expired and then emits new ones. Play starts the emission clock and seeds the generator,
 * RunEmission turns time passed into bursts and a steady rate, and Emit draws each particle's
 * start from the shape and the ranges. Random values come from one generator per system, so with a
 * fixed seed their order is part of the result, and an added or moved draw changes the whole
 * effect.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

// Holds however high `maxParticles` is set.
constexpr int kParticleLimit = 100'000;

}  // namespace

void EmissionShape::Describe(Fields<EmissionShape>& fields) {
    fields.Add("type", &EmissionShape::type);
    fields.Add("radius", &EmissionShape::radius);
    fields.Add("angle", &EmissionShape::angle);
    fields.Add("scale", &EmissionShape::scale);
    fields.Add("position", &EmissionShape::position);
    fields.Add("rotation", &EmissionShape::rotation);
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time);
    fields.Add("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("simulateInWorld", &ParticleSystem::simulateInWorld);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("rateOverTime", &ParticleSystem::rateOverTime);
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("startLifetime", &ParticleSystem::startLifetime);
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("startRotation", &ParticleSystem::startRotation);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("startColor", &ParticleSystem::startColor);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    fields.Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    fields.Add("randomSeed", &ParticleSystem::_randomSeed);
}

void ParticleSystem::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<ParticleSystemRenderer>(); }

void ParticleSystem::OnEnable() {
    PhasedBehaviour::OnEnable();
    // Without children, as those start by themselves when their own setting says so.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    PhasedBehaviour::OnDisable();
    Stop(false);
    Clear(false);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{this};
}

// Goes on after a pause, or starts from the beginning. A system that is already emitting is not
// restarted.
void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        // The pause is lifted in either case. Particles still in flight mean going on as before,
        // even if emission had already ended.
        const bool resumes = std::exchange(system->_paused, false) && !system->_particles.empty();
        if (resumes || system->_emitting) continue;
        system->_emitting = true;
        system->_time = system->_owed = 0;
        // A seed other than 0 repeats the same sequence at each start; 0 picks a new one.
        system->_random.seed(system->_randomSeed != 0 ? system->_randomSeed
                                                      : Random::Range(1, std::numeric_limits<int>::max()));
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_paused = true;
}

// Only emission ends. Particles already out live on, and a paused system moves again so that they
// can.
void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_emitting = system->_paused = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_particles.clear();
}

float ParticleSystem::Draw(Vector2 range) {
    return Math::Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

// Draws a starting point and a direction of length 1 in the shape's own space, before Emit applies
// its scale, rotation and position. `outward` is a random direction around the forward axis.
Ray ParticleSystem::DrawStart() {
    const float turn = Draw({0, 2 * Math::kPi});
    const Vector3 outward(std::cos(turn), std::sin(turn), 0);
    switch (shape.type) {
        case EmissionShape::Type::Sphere: {
            // An even draw along the axis spreads directions evenly over the sphere. For z = 0.6
            // the sideways part is 0.8, which keeps the length at 1.
            const float z = Draw({-1, 1});
            const Vector3 direction = outward * std::sqrt(1 - z * z) + kForward * z;
            // The cube root fills the volume evenly; without it particles would crowd at the
            // centre.
            return {direction * shape.radius * std::cbrt(Draw()), direction};
        }
        // A cube of side 1 around the origin, sized later by the shape's scale. Braces make the
        // three draws happen in the order x, y, z, which parentheses would leave open.
        case EmissionShape::Type::Box: return {Vector3{Draw(), Draw(), Draw()} - 0.5f, kForward};
        // The square root does the same for an area: a draw of 0.25 lands at half the radius,
        // which encloses a quarter of the disc.
        case EmissionShape::Type::Circle: return {outward * shape.radius * std::sqrt(Draw()), outward};
        case EmissionShape::Type::Cone: break;
    }
    const float fromAxis = std::sqrt(Draw());
    // The tilt grows from the axis to the rim. With an angle of 30 degrees, a particle halfway out
    // leaves at 15.
    const float tilt = shape.angle * fromAxis * Math::kDeg2Rad;
    return {outward * shape.radius * fromAxis, outward * std::sin(tilt) + kForward * std::cos(tilt)};
}

void ParticleSystem::Emit(int count) {
    const Quaternion turn = Math::Euler(shape.rotation);
    const Matrix4x4 toSimulation = simulateInWorld ? transform()->localToWorldMatrix() : Matrix4x4();
    // Whatever goes beyond the limit is dropped, not put off. A count of zero or less emits
    // nothing.
    for (; count > 0 && particleCount() < std::min(maxParticles, kParticleLimit); --count) {
        const Ray start = DrawStart();
        _particles.push_back(
            {.position = Math::MultiplyPoint(toSimulation, shape.position + turn * (start.origin * shape.scale)),
             .velocity = Math::MultiplyVector(toSimulation, turn * start.direction * Draw(startSpeed)),
             .lifetime = Draw(startLifetime),
             .size = Draw(startSize),
             .rotation = Draw(startRotation),
             .spin = Draw(spin)});
    }
}

void ParticleSystem::RunEmission(float seconds) {
    const float end = std::min(_time + seconds, duration);
    for (const ParticleBurst& burst : bursts) {
        // The start is included and the end is not, so a burst on the border of two frames fires
        // once, and one at time 0 fires in the first. A burst at `duration` or later does not
        // fire.
        if (burst.time >= _time && burst.time < end) Emit(burst.count);
    }
    // Fractions carry over: 10 a second with frames of 0.016 seconds adds 0.16 each, so the
    // seventh reaches 1.12, emits one and keeps 0.12. A loop counts the whole frame, also when it
    // wraps; otherwise only the time up to the end counts.
    _owed += rateOverTime * (loop ? seconds : end - _time);
    Emit(Math::FloorToInt(_owed));
    _owed -= std::floor(_owed);

    // A loop starts again from exactly 0, and what the frame ran past the end is not added to the
    // clock.
    _time = end < duration ? end : 0;
    if (end >= duration && !loop) _emitting = false;
}

void ParticleSystem::OnPhase() {
    if (_paused) return;
    const float seconds = Time::deltaTime();
    // Gravity is given in world directions, so it is turned into the object's space when the
    // particles live there.
    const Vector3 pull = simulateInWorld ? gravity : transform()->InverseTransformDirection(gravity);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // step.
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Written as a negation so that a lifetime of NaN also ends the particle.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    // Comes last, so new particles are first shown where they start, at age 0.
    if (_emitting) RunEmission(seconds);
}

}  // namespace Morvex
