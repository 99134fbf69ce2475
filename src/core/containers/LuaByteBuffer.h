#pragma once

#include "engine/base/Bytes.h"

namespace Tavlo {

/// Bytes on their way to a script, which receives the first Length of them as a string.
class LuaByteBuffer {
public:
    LuaByteBuffer() = default;
    explicit LuaByteBuffer(Morvex::Bytes bytes) : buffer(std::move(bytes)), _length(static_cast<int>(buffer.size())) {}
    LuaByteBuffer(const uint8_t* address, int len) : LuaByteBuffer(Morvex::Bytes(address, address + len)) {}

    int Length() const { return _length; }
    void SetLength(int length);
    Morvex::ByteSpan bytes() const { return Morvex::ByteSpan(buffer).first(_length); }

    /// Takes `len` bytes of `src` from `offset`, which moves past them. The storage is reused when it is long enough.
    void Copy(Morvex::ByteSpan src, int& offset, int len);

    Morvex::Bytes buffer;

private:
    int _length = 0;
};

}  // namespace Tavlo
