#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Morvex {

/// Fills the bytes from an offset of a file, and gives how many it could.
using ReadAt = std::function<size_t(int64_t offset, std::span<uint8_t> bytes)>;

/// For a file in the ISO box format (MP4, MOV, 3GP): how many entries its reader would make in the index of its tracks,
/// one for each sample that the sample tables declare (or, for sound of one sample size, for each 1024), and for each
/// sample of its fragments, wherever they lie among its boxes. A few bytes may declare millions, whatever the file
/// holds. The most that an int64_t holds when there are more boxes than are looked at, and none when the file does not
/// begin with a box. `size` is the file's, or below 0 when it is not known.
std::optional<int64_t> DeclaredSamples(const ReadAt& readAt, int64_t size);

}  // namespace Morvex
