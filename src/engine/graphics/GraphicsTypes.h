/*
 * Declares the call that registers the graphics components by name.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterGraphicsTypes(ComponentTypes& types);

}  // namespace Morvex
