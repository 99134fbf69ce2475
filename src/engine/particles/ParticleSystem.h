#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/scene/PhasedBehaviour.h"

namespace Morvex {

/// Where particles are born and which way they set off.
struct EmissionShape {
    /// A sphere sends them outward; a cone and a box along z; a circle outward in the x-y plane.
    enum class Type { Sphere, Cone, Box, Circle };

    static void Describe(Fields<EmissionShape>& fields);

    Type type = Type::Cone;
    float radius = 1;
    /// Of a cone's side against its axis.
    float angle = 25;
    /// Stretches the shape; a box is this large.
    Vector3 scale{1, 1, 1};
    Vector3 position;
    Vector3 rotation;
};

struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    float time = 0;
    int count = 10;
};

struct Particle {
    /// From 0 at birth to 1.
    float progress() const { return Math::InverseLerp(0, lifetime, age); }

    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
};

/// Emits and moves particles; the ParticleSystemRenderer beside it draws them. The same seed gives the same particles.
class ParticleSystem final : public PhasedBehaviour {
public:
    static void Describe(Fields<ParticleSystem>& fields);
    ParticleSystem() : PhasedBehaviour(FramePhase::Simulation) {}

    /// Starts a stopped system from its beginning, and lets a paused one go on.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission. The particles live on unless they are cleared.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return _emitting && !_paused; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// In the system's own space, or in the world's when it simulates there.
    const std::vector<Particle>& particles() const { return _particles; }

    uint32_t randomSeed() const { return _randomSeed; }
    /// Counts from the next start. With 0 each start draws a seed of its own.
    void SetRandomSeed(uint32_t seed) { _randomSeed = seed; }

    EmissionShape shape;
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    bool simulateInWorld = false;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    /// Each particle draws these from between x and y.
    Vector2 startLifetime{5, 5};
    Vector2 startSpeed{5, 5};
    Vector2 startSize{1, 1};
    Vector2 startRotation;
    Vector2 spin;  // degrees per second

    Color startColor = Colors::kWhite;
    /// An acceleration, in the world.
    Vector3 gravity;
    /// Factors over a particle's life, from 0 to 1.
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(1);

private:
    void AddRequiredComponents(GameObject& object) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhase() override;

    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void RunEmission(float seconds);
    float Draw(Vector2 range = {0, 1});
    Ray DrawStart();

    uint32_t _randomSeed = 0;
    std::minstd_rand _random;
    std::vector<Particle> _particles;
    float _time = 0;  // within the present round
    float _owed = 0;  // the part of a particle that the rate has built up
    bool _emitting = false;
    bool _paused = false;
};

}  // namespace Morvex
