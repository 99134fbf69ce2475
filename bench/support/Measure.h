#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

#include "support/Sandbox.h"

/// A benchmark is a program that times our code and its baseline in one run, and prints each figure beside its target.
namespace Testing {

/// How many times as long `ours` takes as `baseline`. They take turns, and the fastest round of each counts.
double TimeRatio(const Callback<void()>& ours, const Callback<void()>& baseline, int rounds = 15);
double SecondsOf(const Callback<void()>& work);
/// The calls of operator new that `work` makes on this thread.
size_t CountAllocations(const Callback<void()>& work);
size_t CountAllocationsOfAllThreads(const Callback<void()>& work);
/// In MiB: the most memory that a running process has held, and how far `work` raises that of this one.
double PeakMemoryOf(int processId);
double ExtraMemoryOf(const Callback<void()>& work);

void ReportAtMost(std::string_view what, double figure, double target);
void ReportAtLeast(std::string_view what, double figure, double target);

}  // namespace Testing
