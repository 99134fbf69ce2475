#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace Tavlo {

/// Tells of the exceptions logged on the main thread. A script that fails in every frame would fill the disk with
/// reports, so a minute passes on each message once, and no more than a few dozen.
Morvex::Subscription WatchExceptions(Morvex::Callback<void(std::string_view message, std::string_view trace)> report);

}  // namespace Tavlo
