#pragma once

#include <cstdint>

namespace Morvex {

/// The clock of the frames, in seconds. Scaled values follow timeScale; unscaled ones do not.
namespace Time {

/// Inside a fixed step these two give the fixed step's values.
float deltaTime();
float time();
float unscaledDeltaTime();
float unscaledTime();

float fixedDeltaTime();
float fixedTime();
float fixedUnscaledDeltaTime();
float fixedUnscaledTime();

/// The number of the running frame, from 1; between frames, of the last one.
int64_t frameCount();
/// The wall clock since the engine started. It moves within a frame and ignores a fixed frame time.
double realtimeSinceStartup();

float timeScale();
void SetTimeScale(float scale);
void SetFixedDeltaTime(float seconds);

/// For the frame loop: starts a frame that comes `seconds` after the last.
void BeginFrame(double seconds);
/// For the frame loop: enters the next fixed step that is due. False, back in the frame, when none is.
bool NextFixedStep();

}  // namespace Time
}  // namespace Morvex
