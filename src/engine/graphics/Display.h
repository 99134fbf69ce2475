#pragma once

#include "engine/base/Event.h"

/// The monitor that shows the window. Without a window the screen stands in for it.
namespace Morvex::Display {

/// The monitors that are connected.
int count();
/// In pixels.
int systemWidth();
int systemHeight();
/// A monitor was connected, removed or turned, or the window moved to another.
Event<>& onDisplaysUpdated();

}  // namespace Morvex::Display
