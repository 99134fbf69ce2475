/*
 * Declares the function that enters this module's types in a component registry.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterLoadingTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
