#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The process's memory, in bytes, as its allocator and the graphics device tell it, and a short
/// history of what the user did, to set a slow frame against.
namespace Morvex::Profiler {

/// What the allocator has taken from the system, and how much of that is in use.
int64_t GetTotalReservedMemory();
int64_t GetTotalAllocatedMemory();
inline int64_t GetTotalUnusedReservedMemory() { return GetTotalReservedMemory() - GetTotalAllocatedMemory(); }
/// The same without the large blocks, which the system maps one by one.
int64_t GetHeapSize();
int64_t GetUsedHeapSize();
int64_t GetAllocatedMemoryForGraphicsDriver();

void AddMarker(std::string_view marker, std::string_view objectName);
/// The latest hundred, oldest first, each as "frame marker object".
std::vector<std::string> GetMarkers();

}  // namespace Morvex::Profiler
