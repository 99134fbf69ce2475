// Any bytes, read as a GIF and as a WebP the way the players read them, are refused or give frames of one canvas
// size, each shown for a while, round and round.

#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/LogListeners.h"
#include "engine/video/AnimationReader.h"

using namespace Morvex;

namespace {

/// Enough for a few rounds of a small file, without letting one large canvas take all the time.
constexpr int kMaxFrames = 24;
constexpr int64_t kMaxPixels = 8 << 20;

void Play(std::unique_ptr<AnimationReader> (*open)(Bytes file), ByteSpan file) {
    try {
        const std::unique_ptr<AnimationReader> reader = open(ToBytes(file));
        int width = -1, height = -1;
        int64_t pixels = 0;
        for (int i = 0; i < kMaxFrames && pixels < kMaxPixels; ++i) {
            const AnimationFrame frame = reader->Next();
            const Picture& picture = frame.picture;
            if (i == 0) width = picture.width, height = picture.height;
            if (picture.width != width || picture.height != height || width < 1 || height < 1) std::abort();
            if (std::ssize(picture.pixels) != int64_t{width} * height) std::abort();
            if (frame.duration.count() <= 0) std::abort();
            pixels += std::ssize(picture.pixels);
        }
    } catch (const Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Comments are logged as they are met.
    static const bool quiet = (Log::SetSink([](LogType, std::string_view, std::string_view) {}), true);
    (void)quiet;
    Play(&AnimationReader::OpenGif, {data, size});
    Play(&AnimationReader::OpenWebP, {data, size});
    return 0;
}
