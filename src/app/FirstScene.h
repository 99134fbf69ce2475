#pragma once

namespace Tavlo {

/// Starts the application in the running engine.
void LoadFirstScene();

}  // namespace Tavlo
