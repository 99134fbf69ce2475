#pragma once

#include <chrono>

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace Tavlo {

/// The share of each frame that the launcher spends on its work, so that a thousand small files do not take a thousand
/// frames and the screen still moves.
class FrameBudget {
public:
    /// Goes on at once while this frame has time left.
    Morvex::Routine CoYieldIfSpent();
    /// Asks `isDone` again and again, across as many frames as it takes.
    Morvex::Routine CoPoll(Morvex::Callback<bool()> isDone);

private:
    bool IsSpent();

    int64_t _frame = -1;
    std::chrono::steady_clock::time_point _deadline;
};

}  // namespace Tavlo
