/*
 * Declares the registration function; the forward declaration suffices because ComponentTypes is
 * passed by reference.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterCharacterTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
