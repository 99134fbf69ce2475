/*
 * Keeps the time of the frame loop on two tracks, that of the frames and that of the fixed steps
 * which follow it, each with scaled and unscaled values. The loop calls BeginFrame once a frame
 * and then NextFixedStep until it returns false, which also puts deltaTime and time back to the
 * frame's values. Times add up in doubles and become floats only when read, so a long run does not
 * lose small steps.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Morvex::Time {
namespace {

// After a stall the world moves on by no more than this, or catching up on fixed steps would stall it again.
constexpr double kMaxDeltaTime = 1.0 / 3;

struct Clock {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int64_t frameCount = 0;
    double scale = 1;
    double delta = 0, time = 0;
    double unscaledDelta = 0, unscaledTime = 0;
    double fixedDelta = 0.02, fixedTime = 0;
    double fixedUnscaledDelta = 0.02, fixedUnscaledTime = 0;
    bool inFixedStep = false;
};

Clock& clock() { return Service<Clock>(); }

}  // namespace

float deltaTime() { return clock().inFixedStep ? clock().fixedDelta : clock().delta; }
float time() { return clock().inFixedStep ? clock().fixedTime : clock().time; }
float unscaledDeltaTime() { return clock().unscaledDelta; }
float unscaledTime() { return clock().unscaledTime; }
float fixedDeltaTime() { return clock().fixedDelta; }
float fixedTime() { return clock().fixedTime; }
float fixedUnscaledDeltaTime() { return clock().fixedUnscaledDelta; }
float fixedUnscaledTime() { return clock().fixedUnscaledTime; }
int64_t frameCount() { return clock().frameCount; }
float timeScale() { return clock().scale; }

double realtimeSinceStartup() {
    const auto start = clock().start;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SetTimeScale(float scale) {
    // NaN fails every comparison, so the negated test refuses it too.
    if (!(scale >= 0 && scale <= 100)) throw Error("The time scale must be from 0 to 100, not {}", scale);
    clock().scale = scale;
}

void SetFixedDeltaTime(float seconds) {
    if (!(seconds >= 1e-4f && seconds <= 10))
        throw Error("The fixed step must be from 0.0001 to 10 s, not {}", seconds);
    clock().fixedDelta = seconds;
}

void BeginFrame(double seconds) {
    Clock& now = clock();
    ++now.frameCount;
    now.unscaledDelta = seconds;
    now.unscaledTime += seconds;
    // At a scale of 0.5 a stall of 2 s moves the world by 1/6 s, while unscaledTime gets the full
    // 2 s.
    now.delta = std::min(seconds, kMaxDeltaTime) * now.scale;
    now.time += now.delta;
}

bool NextFixedStep() {
    constexpr double kSlack = 1e-6;  // frames as long as a fixed step get exactly one each, rounding or not
    Clock& now = clock();
    // With steps of 0.02 s a first frame of 0.05 s gets two, ending at 0.02 and 0.04, and the
    // remaining 0.01 s counts towards the next frame. A scale of 0 allows no step, which also
    // keeps the divisions below from dividing by zero.
    now.inFixedStep = now.scale > 0 && now.fixedTime + now.fixedDelta <= now.time + kSlack;
    if (!now.inFixedStep) return false;
    now.fixedTime += now.fixedDelta;
    now.fixedUnscaledDelta = now.fixedDelta / now.scale;
    // Counted back from the frame's end: at a scale of 0.5 a step 0.01 s behind the frame lies
    // 0.02 s back in unscaled time.
    now.fixedUnscaledTime = now.unscaledTime - (now.time - now.fixedTime) / now.scale;
    return true;
}

}  // namespace Morvex::Time
