// However a stream is divided among receives, it is cut into the same frames.

#include <algorithm>
#include <cstdlib>

#include "net/Protocol.h"

namespace {

using namespace Morvex;

// The flag tells whether the cutter took the whole stream. A refusal still returns the frames cut
// before it, so two runs must agree on those as well.
std::pair<std::vector<Bytes>, bool> Cut(ByteSpan stream, size_t pieceSize) {
    std::vector<Bytes> frames;
    Tavlo::FrameCutter cutter([&](ByteSpan payload) { frames.push_back(ToBytes(payload)); });
    while (!stream.empty()) {
        const size_t count = std::min({pieceSize, stream.size(), cutter.room().size()});
        // With no room the loop would never end, so that counts as a failure.
        if (count == 0) std::abort();
        std::ranges::copy(stream.first(count), cutter.room().begin());
        if (!cutter.ProcessByteBuffer(count)) return {frames, false};
        stream = stream.subspan(count);
    }
    return {frames, true};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const ByteSpan stream(data + 1, size - 1);
    // Pieces of 1 to 256 bytes against pieces limited only by the cutter's room, since size
    // exceeds the stream's length.
    if (Cut(stream, data[0] + 1) != Cut(stream, size)) std::abort();
    return 0;
}
