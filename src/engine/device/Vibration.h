#pragma once

namespace Morvex::Vibration {

/// One short buzz of the first device that has a motor. Where there is none, the log says so.
void Vibrate();

}  // namespace Morvex::Vibration
