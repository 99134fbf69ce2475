// A sound or video file, downloaded or picked, is refused or read as its description says, within the memory that
// the players allow it. The first byte picks the track, the rest is the file. Pictures are read with as many held
// ahead as a video player holds, and sound at the mixer's rate, as a video's sound is played.

#include <cstdlib>
#include <deque>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Error.h"
#include "engine/video/MediaReader.h"

using namespace Morvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kMaxChunks = 64;
    constexpr size_t kPicturesAhead = 4;
    if (size == 0) return 0;
    const MediaTrack track = data[0] & 1 ? MediaTrack{MediaKind::Sound, AudioOutput::kSampleRate, 2} : MediaTrack{};
    try {
        MediaReader reader({.bytes = {data + 1, size - 1}}, track);
        const MediaInfo& info = reader.info();
        std::deque<MediaChunk> ahead;
        for (int i = 0; i < kMaxChunks; ++i) {
            std::optional<MediaChunk> chunk = reader.Read();
            if (!chunk) break;
            if (track.kind == MediaKind::Sound) {
                if (chunk->samples.size() % info.channels != 0 || !chunk->picture.pixels.empty()) std::abort();
                continue;
            }
            const Picture& picture = chunk->picture;
            if (picture.width != info.width || picture.height != info.height) std::abort();
            if (std::ssize(picture.pixels) != int64_t{picture.width} * picture.height) std::abort();
            ahead.push_back(std::move(*chunk));
            if (ahead.size() > kPicturesAhead) ahead.pop_front();
        }
    } catch (const Error&) {
    }
    return 0;
}
