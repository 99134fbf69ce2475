#pragma once

#include <optional>

#include "engine/base/EngineOptions.h"

namespace Tavlo {

/// The options that the arguments, the package's app.ini and the environment add up to; none when only help was asked
/// for and has been printed. A bad option, or a folder that is no package, throws an Error of one line.
std::optional<Morvex::EngineOptions> ParseCommandLine(int argc, char** argv);

}  // namespace Tavlo
