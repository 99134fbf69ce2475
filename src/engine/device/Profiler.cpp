/*
 * Reports memory use in bytes from malloc's own statistics and the graphics resources. The totals
 * add hblkhd, the blocks mapped outside the heap.
 */
#include "engine/device/Profiler.h"

#include <malloc.h>

#include "engine/graphics/Gpu.h"

namespace Morvex::Profiler {

int64_t GetTotalReservedMemory() { return GetHeapSize() + mallinfo2().hblkhd; }
int64_t GetTotalAllocatedMemory() { return GetUsedHeapSize() + mallinfo2().hblkhd; }
int64_t GetHeapSize() { return mallinfo2().arena; }
int64_t GetUsedHeapSize() { return mallinfo2().uordblks; }
int64_t GetAllocatedMemoryForGraphicsDriver() { return Gpu::resources().bytes; }

}  // namespace Morvex::Profiler
