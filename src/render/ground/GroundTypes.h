/*
 * Adds component types to `types`, and asset importers to their shared service.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterGroundTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
