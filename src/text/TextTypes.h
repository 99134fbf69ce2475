/*
 * Lets a caller register the text components without including their headers.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterTextRoomTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
