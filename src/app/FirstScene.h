#pragma once

namespace Tavlo {

/// Starts the application in the running engine, with the launcher.
void LoadFirstScene();

}  // namespace Tavlo
