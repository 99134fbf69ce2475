#pragma once

#include <cstddef>

#include "engine/base/Bytes.h"
#include "engine/base/Math.h"

/// The engine's shared sequence of random numbers. Main thread only, but for SecureBytes.
namespace Morvex::Random {

void InitState(int seed);
/// From 0 to 1.
float value();
float Range(float min, float max);
/// Never `max`, unless it equals `min`.
int Range(int min, int max);
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();

/// From the operating system, for ids and keys.
Bytes SecureBytes(size_t count);

}  // namespace Morvex::Random
