/*
 * Declares the registration of the networking components, with ComponentTypes only forward
 * declared.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterNetTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
