#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

namespace Tavlo {

namespace Protocol {

inline uint32_t DecodeUInt32(Morvex::ByteSpan bytes, size_t offset) {
    return Morvex::LoadBigEndian<uint32_t>(bytes.subspan(offset, sizeof(uint32_t)).data());
}

}  // namespace Protocol

/// Cuts a stream into frames, each a four-byte big-endian length and that many bytes, in one buffer that never grows.
class FrameCutter {
public:
    static constexpr size_t kBufferSize = 512 * 1024;
    static constexpr size_t kPrefixSize = 4;
    static constexpr size_t kLargestPayload = kBufferSize - kPrefixSize;

    /// The payload is good only during the call.
    explicit FrameCutter(Morvex::Callback<void(Morvex::ByteSpan payload)> onFrame) : _onFrame(std::move(onFrame)) {}

    /// Where the next bytes of the stream go.
    std::span<uint8_t> room() { return std::span(_byteBuffer).subspan(_leftBytes); }
    /// Hands on the frames that `count` more bytes complete. False when the next frame could never fit.
    bool ProcessByteBuffer(size_t count);

private:
    Morvex::Callback<void(Morvex::ByteSpan)> _onFrame;
    Morvex::Bytes _byteBuffer = Morvex::Bytes(kBufferSize);
    size_t _leftBytes = 0;
};

}  // namespace Tavlo
