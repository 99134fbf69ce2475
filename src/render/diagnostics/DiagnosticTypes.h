/*
 * Declares the registration call, with the engine's table only forward-declared.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterDiagnosticTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
