#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterPlatformTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
