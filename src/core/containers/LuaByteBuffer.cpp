#include "core/containers/LuaByteBuffer.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Tavlo {

using namespace Morvex;

void LuaByteBuffer::SetLength(int length) {
    if (length < 0 || length > std::ssize(buffer))
        throw Error("A buffer of {} bytes cannot hold {}", buffer.size(), length);
    _length = length;
}

void LuaByteBuffer::Copy(ByteSpan src, int& offset, int len) {
    if (offset < 0 || len < 0 || len > std::ssize(src) - offset) {
        throw Error("There are no {} bytes at offset {} of {}", len, offset, src.size());
    }
    if (std::ssize(buffer) < len) buffer = Bytes(len);
    std::ranges::copy(src.subspan(offset, len), buffer.begin());
    _length = len;
    offset += len;
}

}  // namespace Tavlo
