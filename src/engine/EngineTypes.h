#pragma once

namespace Morvex {

class ComponentTypes;

/// Adds the engine's own components, through one function for each of its folders.
void RegisterEngineTypes(ComponentTypes& types);

}  // namespace Morvex
