#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

/// Adds the components of every room.
void RegisterHostTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
