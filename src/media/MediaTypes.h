/*
 * Declares the call that enters the media components into a type table.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterMediaTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
