/*
 * One call adds the particle system, its renderer and the trail renderer to a ComponentTypes, each
 * under a string equal to its class name.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void RegisterParticleTypes(ComponentTypes& types) {
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<ParticleSystemRenderer>("ParticleSystemRenderer");
    types.Add<TrailRenderer>("TrailRenderer");
}

}  // namespace Morvex
