// A sound or video file, downloaded or picked, is refused or read as its description says. The first byte picks the
// track, the rest is the file.

#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/video/MediaReader.h"

using namespace Morvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kMaxChunks = 64;
    if (size == 0) return 0;
    const MediaKind kind = data[0] & 1 ? MediaKind::Sound : MediaKind::Pictures;
    try {
        MediaReader reader({.bytes = {data + 1, size - 1}}, {.kind = kind});
        const MediaInfo& info = reader.info();
        for (int i = 0; i < kMaxChunks; ++i) {
            const std::optional<MediaChunk> chunk = reader.Read();
            if (!chunk) break;
            if (kind == MediaKind::Sound) {
                if (chunk->samples.size() % info.channels != 0 || !chunk->picture.pixels.empty()) std::abort();
                continue;
            }
            const Picture& picture = chunk->picture;
            if (picture.width != info.width || picture.height != info.height) std::abort();
            if (std::ssize(picture.pixels) != int64_t{picture.width} * picture.height) std::abort();
        }
    } catch (const Error&) {
    }
    return 0;
}
