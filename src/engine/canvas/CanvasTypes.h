/*
 * Declares the function that enters the canvas components in a ComponentTypes.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterCanvasTypes(ComponentTypes& types);

}  // namespace Morvex
