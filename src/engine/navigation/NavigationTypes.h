/*
 * Declares how the navigation components are added to a ComponentTypes.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterNavigationTypes(ComponentTypes& types);

}  // namespace Morvex
