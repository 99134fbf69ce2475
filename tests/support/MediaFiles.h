#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/graphics/Picture.h"

namespace Testing {

/// Has FFmpeg's own program write `path`, with its folders. The arguments are separated by blanks. Gives the path.
std::string MakeMedia(const std::string& path, std::string_view arguments);
/// A sine wave at 48 kHz, in the format that the path's extension names.
std::string MakeTone(const std::string& path, double seconds, int hertz = 440);
/// 32x16 at ten frames a second: half a second each of red, green and blue. `more` are further inputs and options.
std::string MakeColourVideo(const std::string& path, std::string_view more = "");
/// A test pattern of `size` (as 1920x1080) at 25 frames a second, each picture numbered from 0 in twelve black and
/// white blocks along its top, the lowest bit first. `more` are further inputs and options.
std::string MakeNumberedVideo(const std::string& path, std::string_view size, double seconds,
                              std::string_view more = "");
/// The number that MakeNumberedVideo put into a picture, whose rows run from the bottom up.
int NumberIn(const Morvex::Picture& picture);

/// Small files that declare far more than they hold, each as a hostile server could send it: a WAV whose text tag
/// claims gigabytes, a 16-bit PNG of 16000x16000, Matroska with three such pictures as its streams, and a video whose
/// sound has one sample a second. Gives their paths.
std::vector<std::string> MakeSwollenMedia(const std::string& folder);

/// Small files whose parts each fit their cap, but not all together, with a sound that plays: seven picture streams
/// in 4:4:4 at 10 bits a channel, at the pixel cap with 16 reference pictures, and an AAC sound (Matroska); seven of
/// 16-bit FFV1 at the cap and a FLAC sound (Matroska); seven tracks that each declare 1.3 million samples of one size,
/// and a PCM sound (MP4). Gives their paths, in that order.
std::vector<std::string> MakeCostlyMedia(const std::string& folder);
/// Small sound files of other shapes whose every part passes the caps of their kinds, but which take a reader far
/// past any limit, or far too long: 32 PCM tracks whose one chunk holds 1.4e9 samples (MP4); 32 PCM tracks of one
/// sample size whose 1.39 million samples last 2 each (MP4); 32 tracks of 1,000 samples, each with 1,390 edits (MP4);
/// 32 tracks of one sample and four segment indexes of 65,535 references (MP4); 300,000 chapters (Matroska); a WAV
/// and, last, a FLAC, each of 100,000 distinct tag names. Gives their paths.
std::vector<std::string> MakeHostileMedia(const std::string& folder);
/// In the first `count` boxes of that type in an MP4 file, writes `value` at that offset from the type's name.
void SetInBoxes(const std::string& path, std::string_view type, int offset, uint32_t value, int count);
/// Puts each box of that type in an MP4 file's description inside a box of its own, named `container`.
void NestBoxes(const std::string& path, std::string_view type, std::string_view container);

/// A sound that tells how far it is read: a named pipe at `path` through which a WAV of 45 minutes of 8 kHz mono is
/// written as it is read. After its first megabyte the writer waits for Release, and then goes on a little at a time,
/// so that a reader that has stopped by then leaves most of it refused.
class PipedLongSound {
public:
    explicit PipedLongSound(std::string path);

    /// The first megabyte has been read.
    bool paused() const { return _paused; }
    /// The writer has given up or finished.
    bool ended() const { return _ended; }
    void Release() { _released = true; }
    /// Waits for the writer, and tells whether the reader refused the rest.
    bool WasRefused();

private:
    std::string _path;
    std::atomic<bool> _paused = false, _ended = false, _released = false, _refused = false;
    std::jthread _writer;
};

#if defined(__SANITIZE_ADDRESS__)
#define TESTING_ADDRESS_SANITIZER 1
#elif defined(__SANITIZE_THREAD__)
#define TESTING_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTING_ADDRESS_SANITIZER 1
#elif __has_feature(thread_sanitizer)
#define TESTING_THREAD_SANITIZER 1
#endif
#endif

/// The most that this process and its media readers have held together since this was made, beyond what they held
/// then, in megabytes: the host's resident memory, and the readers' shares of theirs (so that the pages of the
/// libraries they all map count once), looked at every two milliseconds.
class PeakMemory {
public:
#if defined(TESTING_ADDRESS_SANITIZER)
    /// What the address sanitizer may add to a peak: it holds up to 256 MB of freed memory back from reuse, and gives
    /// each allocation red zones and shadow. Long decoding, which frees a chunk at a time, fills that hold.
    static constexpr int64_t kSanitizerMegabytes = 400;
#elif defined(TESTING_THREAD_SANITIZER)
    /// The thread sanitizer keeps a shadow, larger than the memory itself, of all that is touched.
    static constexpr int64_t kSanitizerMegabytes = 400;
#else
    static constexpr int64_t kSanitizerMegabytes = 0;
#endif

    PeakMemory();
    PeakMemory(const PeakMemory&) = delete;
    int64_t megabytes() const;

private:
    int64_t _start;
    std::atomic<int64_t> _together = 0;  // kilobytes
    std::jthread _watcher;
};

/// Collects what the mixer puts out.
class Ears {
public:
    Ears();

    /// Of what was heard since the last call: the highest level, and the pitch by its zero crossings.
    struct Heard {
        float level = 0;
        float hertz = 0;
    };
    Heard Take(int channel = 0);

private:
    std::vector<float> _samples;
    Morvex::Subscription _mixed;
};

}  // namespace Testing
