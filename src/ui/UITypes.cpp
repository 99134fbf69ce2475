#include "ui/UITypes.h"

namespace Tavlo {

// One for each subfolder.

void RegisterUITypes([[maybe_unused]] Morvex::ComponentTypes& types) {}

}  // namespace Tavlo
