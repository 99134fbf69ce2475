#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterCoreTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
