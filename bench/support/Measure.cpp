#include "support/Measure.h"

#include <chrono>
#include <cstdlib>

namespace {
thread_local size_t s_allocations = 0;
}

void* operator new(size_t size) {
    ++s_allocations;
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
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

size_t CountAllocations(const Callback<void()>& work) {
    const size_t before = s_allocations;
    work();
    return s_allocations - before;
}

void ReportAtMost(std::string_view what, double figure, double target) {
    Report(what, figure, "at most ", target, figure <= target);
}
void ReportAtLeast(std::string_view what, double figure, double target) {
    Report(what, figure, "at least", target, figure >= target);
}

}  // namespace Testing
