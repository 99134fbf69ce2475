#pragma once

#include "engine/base/Service.h"
#include "engine/base/Time.h"

namespace Morvex::Time {

struct Level {
    float loadedAt = 0;
};

/// Scaled seconds since a scene last took the place of the others.
inline float timeSinceLevelLoad() { return time() - Service<Level>().loadedAt; }
/// For the scene loader.
inline void MarkLevelLoaded() { Service<Level>().loadedAt = time(); }

}  // namespace Morvex::Time
