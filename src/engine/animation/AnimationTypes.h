/*
 * Declares the call that registers the animation components and importer.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterAnimationTypes(ComponentTypes& types);

}  // namespace Morvex
