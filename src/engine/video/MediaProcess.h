#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/video/MediaBudget.h"
#include "engine/video/MediaReader.h"

namespace Morvex {

/// A MediaReader in a process of its own, the reader program beside the host's, with a memory limit that the system
/// enforces: whatever a file makes the libraries do, it costs the host no more than that limit and the chunks it
/// hands over, and a reader that crashes or hangs takes nothing else with it. It blocks, and is for one thread at a
/// time, as a MediaReader is; failures throw, in words. The process is ended at once when `stop` is requested or the
/// reader is dropped. What it holds and will hold for its file is drawn from its player's room in the media's budget
/// while it runs, and more when it is seen to hold more.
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
    /// What a reader holds of its own when it has started, which its share of the budget counts. The pages of its
    /// libraries, 22 MB more, are shared by all readers.
    static constexpr int kStartMegabytes = 8;
    /// What a reader holds, its start included, by which the budget counts it until it is seen to hold more: a sound's
    /// reader 16 MB, a video's 32 MB while it opens the file and decodes its first picture, and then its start and
    /// nine times its pictures' size in RGBA (40 MB for 720p, 79 MB for 1080p), room for the decoder's reference
    /// pictures and their tables, and the pictures it converts and shares. That is what a decoder of eleven
    /// references holds at the pixel cap; ordinary files of 720p and 1080p hold two thirds of it.
    static constexpr int kSoundShareMegabytes = 16;
    static constexpr int kFirstLookShareMegabytes = 32;
    static constexpr int kPictureShare = 9;
    /// How long the first look at a file may take, which is all of it that a file without its pictures and sound
    /// needs of its reader.
    static constexpr double kFirstLookSeconds = 5;
    /// How long a reader may give nothing while it is waited for, in all, before it is ended: a file that it scans
    /// without end, a server fallen silent, a process stopped.
    static constexpr double kQuietSeconds = 10;

    /// Without a `room` of its player, the reader takes one of its own. Throws, in words, when the budget has not what
    /// the reader is to hold.
    MediaProcess(const MediaSource& source, MediaTrack track, std::stop_token stop = {},
                 std::shared_ptr<MediaBudget::Room> room = {});
    ~MediaProcess();
    MediaProcess(const MediaProcess&) = delete;

    const MediaInfo& info() const { return _info; }
    /// None at the end, and once `stop` has been requested.
    std::optional<MediaChunk> Read();
    /// As MediaReader's Seek, or its SeekFrame for a frame of 0 or more.
    void Seek(double seconds, int64_t frame = -1);

    /// What a reader of pictures of that size may take.
    static int PictureMegabytes(int width, int height);
    /// What a reader of that track is counted for in the budget, once the pictures' size is known.
    static int64_t ShareBytes(MediaKind kind, int width = 0, int height = 0);

    /// The process numbers of the readers that run.
    static std::vector<int> Running();
    /// The program that readers run, by default the reader beside the host; tests speak the reader's side through a
    /// stand-in of their own.
    static void UseProgram(std::string path);

private:
    struct Child;

    /// The reader's next message, waiting no longer than `seconds` when that is given.
    std::vector<uint8_t> Answer(std::optional<double> seconds = std::nullopt);
    /// Why the reader has gone, in words; it is ended first.
    [[noreturn]] void Fail(std::string why = {});
    /// Ends the reader, for which the budget has not that much.
    [[noreturn]] void Refuse(int64_t bytes);
    /// Draws on the room what the reader holds beyond its share, as the system counts it.
    void CountHeld();

    std::unique_ptr<Child> _child;
    MediaKind _kind;
    int _megabytes = kSoundMegabytes;
    MediaInfo _info;
    std::stop_token _stop;
    std::shared_ptr<MediaBudget::Room> _room;
    /// Seconds waited for answers that gave nothing, since the reader last gave something; and when the host last
    /// asked.
    double _quiet = 0;
    std::chrono::steady_clock::time_point _asked = std::chrono::steady_clock::now();
};

}  // namespace Morvex
