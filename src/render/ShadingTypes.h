#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

/// Those of the folders shading, lighting, reflections and screen.
void RegisterShadingTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
