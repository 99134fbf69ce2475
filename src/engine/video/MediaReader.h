#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/graphics/Picture.h"

namespace Morvex {

struct MediaSource {
    /// A path, or a file, HTTP or HTTPS URL. When it is empty the bytes are read, which must outlast the reader.
    std::string url;
    ByteSpan bytes;
    /// Certificates to trust besides the system's.
    std::string caFile;
};

enum class MediaKind { Pictures, Sound };

/// Which of a file's tracks to read, and what to convert sound to; 0 keeps the track's own.
struct MediaTrack {
    MediaKind kind = MediaKind::Pictures;
    int frequency = 0;
    int channels = 0;
};

struct MediaInfo {
    double seconds = 0;  // 0 when the file does not tell
    bool canSeek = false;
    bool hasSound = false;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int64_t frameCount = 0;
    int frequency = 0;
    int channels = 0;
    std::string title, artist, album, date;
};

/// One picture, or a short stretch of sound.
struct MediaChunk {
    double time = 0;             // seconds from the start
    Picture picture;             // in the size of the track
    std::vector<float> samples;  // interleaved
    int64_t frame = 0;           // of a picture: how many of the track's come before it
};

/// Decodes one track of a sound, video or picture file. It blocks, and is for one thread at a time. Failures throw.
class MediaReader {
public:
    /// Twice 1080p, as a transparent video of that size carries its colour and its opacity side by side. With the few
    /// pictures that a decoder and a player hold, this keeps a video within what a phone lets an application take.
    static constexpr int kMaxPixels = 2 * 1920 * 1080;
    /// In hertz: telephone sound is 8 kHz and studios go to 384 kHz. Converting from a rate far outside that takes
    /// room (or filters) in proportion, so a file that declares one is refused.
    static constexpr int kMinFrequency = 1000;
    static constexpr int kMaxFrequency = 384000;
    /// Of sound, in frames of the output: a longer stretch of the file comes in several chunks.
    static constexpr int kMaxChunkFrames = 1 << 15;

    /// A stop request breaks off a wait for the network.
    MediaReader(const MediaSource& source, MediaTrack track, std::stop_token stop = {});
    ~MediaReader();

    const MediaInfo& info() const { return _info; }
    /// None at the end. Damaged stretches are passed over.
    std::optional<MediaChunk> Read();
    /// The next chunk is the first from that time on. Where the source cannot seek, only going forward works.
    void Seek(double seconds);
    /// The next picture is the one that so many come before; in a file from a server, the one at that many times
    /// the frame rate.
    void SeekFrame(int64_t frame);

private:
    struct Input;
    struct Decoder;

    /// Gives up, with none, once the file has gone past `until` seconds with no picture or sound out of the codec.
    bool DecodeFrame(double until = std::numeric_limits<double>::infinity());
    /// Of the frame that was decoded last, in seconds from the start.
    double FrameTime() const;
    Picture ConvertPicture();
    std::vector<float> ConvertSound(double time, bool isNewFrame);
    void IndexPictures();

    std::unique_ptr<Input> _input;
    std::unique_ptr<Decoder> _decoder;
    MediaKind _kind;
    MediaInfo _info;
    double _skipUntil = 0;
    double _nextTime = 0;
    bool _isRemote = false;
    // The times of all the pictures, in order, once a seek has needed them.
    std::optional<std::vector<double>> _pictureTimes;
    // Of the next picture, while the pictures are read from the start.
    std::optional<int64_t> _nextFrame = 0;
};

}  // namespace Morvex
