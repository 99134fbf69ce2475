/*
 * Declares the call that adds the video components to a ComponentTypes.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterVideoTypes(ComponentTypes& types);

}  // namespace Morvex
