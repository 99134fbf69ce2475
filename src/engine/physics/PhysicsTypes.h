/*
 * Declares the one call that registers the physics components by name.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterPhysicsTypes(ComponentTypes& types);

}  // namespace Morvex
