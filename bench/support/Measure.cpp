/*
 * Replaces the global operator new to count allocations, and adds the clock, the figures from
 * /proc and the printed report that the benchmarks share. Counts and memory are differences
 * between a reading before the work and one after it. A missed target is only printed and does not
 * change the program's exit code.
 */
#include "support/Measure.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/base/File.h"

namespace {
// Each thread has its own counter, so what other threads allocate does not disturb a count.
thread_local size_t s_allocations = 0;
std::atomic<size_t> s_allAllocations = 0;
}  // namespace

void* operator new(size_t size) {
    ++s_allocations;
    // Only the sum matters and no other data depends on its order, so relaxed is enough.
    s_allAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace Testing {
namespace {

void Report(std::string_view what, double figure, std::string_view bound, double target, bool met) {
    fmt::print("{:<84} {:>9.3g}   {} {:<6g} {}\n", what, figure, bound, target, met ? "met" : "MISSED");
}

}  // namespace

double TimeRatio(const Callback<void()>& ours, const Callback<void()>& baseline, int rounds) {
    // With no rounds both stay infinite and the result is not a number.
    double fastestOurs = Math::kInfinity, fastestBaseline = Math::kInfinity;
    while (rounds-- > 0) {
        fastestOurs = std::min(fastestOurs, SecondsOf(ours));
        fastestBaseline = std::min(fastestBaseline, SecondsOf(baseline));
    }
    return fastestOurs / fastestBaseline;
}

double SecondsOf(const Callback<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // Makes the compiler finish the work's writes to memory before the clock is read again.
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

size_t CountAllocations(const Callback<void()>& work) {
    const size_t before = s_allocations;
    work();
    return s_allocations - before;
}

size_t CountAllocationsOfAllThreads(const Callback<void()>& work) {
    const size_t before = s_allAllocations;
    work();
    return s_allAllocations - before;
}

double PeakMemoryOf(int processId) {
    constexpr std::string_view kField = "VmHWM:";
    const std::string status = File::ReadAllText(fmt::format("/proc/{}/status", processId));
    // The kernel gives the figure in KiB, and stod skips the blanks before it and stops at the
    // unit: "20480 kB" becomes 20.
    return std::stod(status.substr(status.find(kField) + kField.size())) / 1024;
}

double ExtraMemoryOf(const Callback<void()>& work) {
    // The temporary stream closes at the end of this statement, so the reset takes effect before
    // the first reading.
    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    const double before = PeakMemoryOf(getpid());
    work();
    return PeakMemoryOf(getpid()) - before;
}

void ReportAtMost(std::string_view what, double figure, double target) {
    // A figure equal to the target is met, and one that is not a number is missed, as its
    // comparison is false.
    Report(what, figure, "at most ", target, figure <= target);
}
void ReportAtLeast(std::string_view what, double figure, double target) {
    Report(what, figure, "at least", target, figure >= target);
}

}  // namespace Testing
