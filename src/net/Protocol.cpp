/*
 * Hands on the complete frames in stream order and keeps the unfinished rest for the next read.
 */
#include "net/Protocol.h"

#include <algorithm>

namespace Tavlo {

using namespace Morvex;

bool FrameCutter::ProcessByteBuffer(size_t count) {
    ByteSpan rest = ByteSpan(_byteBuffer).first(_leftBytes + count);
    while (rest.size() >= kPrefixSize) {
        const size_t length = Protocol::DecodeUInt32(rest, 0);
        if (length > kLargestPayload) return false;
        if (rest.size() < kPrefixSize + length) break;
        _onFrame(rest.subspan(kPrefixSize, length));
        rest = rest.subspan(kPrefixSize + length);
    }
    // Moving the rest to the front keeps room() from ever being empty, as an unfinished frame is
    // shorter than the buffer.
    if (rest.data() != _byteBuffer.data()) std::ranges::copy(rest, _byteBuffer.begin());
    _leftBytes = rest.size();
    return true;
}

}  // namespace Tavlo
