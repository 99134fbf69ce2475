/*
 * Declares the single call that registers the UI's component types.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterUITypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
