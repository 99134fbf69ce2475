/*
 * Turns the particles of the ParticleSystem on the same object into quads that face the camera,
 * and into a box in the world. Both go through one walk that places and scales the particles, so
 * the box and the picture agree on where a particle is and how large. Without a system nothing is
 * drawn, and the box is just the object's position.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

/// Calls `visit` with each particle, its place in the world and half its size there.
template <class Visit>
void ForEachParticle(const ParticleSystem& system, Visit visit) {
    // World-simulated particles already hold world positions; local ones go through the object's
    // matrix.
    const Matrix4x4 toWorld = system.simulateInWorld ? Matrix4x4() : system.transform()->localToWorldMatrix();
    // The x scale alone counts, so that a squashed object still has square particles. It counts
    // for world-simulated particles too.
    const float scale = std::abs(system.transform()->lossyScale().x);
    for (const Particle& particle : system.particles()) {
        const float size = particle.size * scale * system.sizeOverLifetime.Evaluate(particle.progress());
        visit(particle, Math::MultiplyPoint(toWorld, particle.position), std::abs(size) / 2);
    }
}

}  // namespace

Bounds ParticleSystemRenderer::bounds() const {
    Bounds all{transform()->position()};
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) {
        ForEachParticle(*system, [&](const Particle&, Vector3 center, float half) {
            // A corner lies farther out than the middle of an edge: with a half of 1 it is 1.414
            // away, whichever way the square is turned.
            all.Encapsulate(Bounds{center, Vector3(half * std::sqrt(2.f))});
        });
    }
    return all;
}

void ParticleSystemRenderer::AddQuads(const Camera& camera) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system) return;
    const Matrix4x4 cameraToWorld = camera.cameraToWorldMatrix();
    ForEachParticle(*system, [&](const Particle& particle, Vector3 center, float half) {
        // The half edge and its quarter turn span the square. At rotation 90 and a half of 1 this
        // is (0, 1), so right points along the camera's up and up along its left.
        const Vector2 turned =
            Vector2(std::cos(particle.rotation * Math::kDeg2Rad), std::sin(particle.rotation * Math::kDeg2Rad)) * half;
        const Vector3 right = Math::MultiplyVector(cameraToWorld, {turned.x, turned.y, 0});
        const Vector3 up = Math::MultiplyVector(cameraToWorld, {-turned.y, turned.x, 0});
        const Color color = system->startColor * system->colorOverLifetime.Evaluate(particle.progress());
        AddQuad({{{center - right - up, {0, 0}, color},
                  {center - right + up, {0, 1}, color},
                  {center + right + up, {1, 1}, color},
                  {center + right - up, {1, 0}, color}}});
    });
}

}  // namespace Morvex
