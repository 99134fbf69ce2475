/*
 * Declares the one call that registers the particle components by name.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterParticleTypes(ComponentTypes& types);

}  // namespace Morvex
