#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/video/MediaReader.h"

namespace Morvex {

/// A MediaReader in a process of its own, the reader program beside the host's, with a memory limit that the system
/// enforces: whatever a file makes the libraries do, it costs the host no more than that limit and the chunks it
/// hands over, and a reader that crashes or hangs takes nothing else with it. It blocks, and is for one thread at a
/// time, as a MediaReader is; failures throw, in words. The process is ended at once when `stop` is requested or the
/// reader is dropped. Its limit is taken from the media's budget while it runs.
class MediaProcess {
public:
    /// The most that a reader may take beyond what it holds when it has started, by what it reads. Sound takes
    /// 32 MB, and the first look at a video, which decodes its first picture, 64 MB; a video's pictures then get room
    /// for the reference pictures and the library's own, by their size, up to 160 MB (1080p and larger).
    static constexpr int kSoundMegabytes = 32;
    static constexpr int kFirstLookMegabytes = 64;
    static constexpr int kPictureMegabytes = 160;
    /// Of a picture's size in RGBA: 8 MB for 1080p, so that a 720p video takes 104 MB.
    static constexpr int kPictureRoom = 20;
    /// What a reader holds of its own when it has started, which its share of the budget counts besides its limit.
    /// The pages of its libraries, 22 MB more, are shared by all readers.
    static constexpr int kStartMegabytes = 8;
    /// How long the first look at a file may take, which is all of it that a file without its pictures and sound
    /// needs of its reader.
    static constexpr double kFirstLookSeconds = 5;

    MediaProcess(const MediaSource& source, MediaTrack track, std::stop_token stop = {});
    ~MediaProcess();
    MediaProcess(const MediaProcess&) = delete;

    const MediaInfo& info() const { return _info; }
    /// None at the end, and once `stop` has been requested.
    std::optional<MediaChunk> Read();
    /// As MediaReader's Seek, or its SeekFrame for a frame of 0 or more.
    void Seek(double seconds, int64_t frame = -1);

    /// What a reader of pictures of that size may take.
    static int PictureMegabytes(int width, int height);

    /// The process numbers of the readers that run.
    static std::vector<int> Running();

private:
    struct Child;

    /// The reader's next message, waiting no longer than `seconds` when that is given.
    std::vector<uint8_t> Answer(std::optional<double> seconds = std::nullopt);
    /// Why the reader has gone, in words; it is ended first.
    [[noreturn]] void Fail(std::string why = {});

    std::unique_ptr<Child> _child;
    MediaKind _kind;
    int _megabytes = kSoundMegabytes;
    MediaInfo _info;
    std::stop_token _stop;
};

}  // namespace Morvex
