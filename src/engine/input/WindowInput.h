#pragma once

namespace Morvex {

/// Posts what the window reports as input events from now on. It does not open the window.
void ListenToWindow();

}  // namespace Morvex
