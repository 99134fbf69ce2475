#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/video/MediaReader.h"

namespace Morvex::MediaWire {

/// What the host and a reader process say to each other over their socket, one message at a time. Pictures and sound
/// go through memory they share; a message only says where and how much.
enum class Kind : uint8_t {
    Open,    // host: the source and track; the bytes of a file in memory come as a descriptor
    Read,    // host: the next chunk
    Seek,    // host: a time, and the picture sought or -1
    Info,    // reader: the file is open
    Chunk,   // reader: a chunk is in the shared memory, which comes as a descriptor when it has grown
    End,     // reader: no more chunks, or the seek is done
    Failed,  // reader: why, in words
    Limit,   // host: the megabytes that the reader may now use, no more than it was started with at most
};

/// The reader's exit status when it passed its memory limit.
constexpr int kExitLimit = 90;
inline std::string LimitText(int megabytes) {
    return "The file takes more than the " + std::to_string(megabytes) + " MB that its reader may use";
}

/// Texts and tags are cut there, so that a message stays small.
constexpr size_t kMaxText = 4096;
constexpr size_t kMaxMessage = 64 << 10;
/// The most characters of a reader's text that the host logs or hands on.
constexpr size_t kMaxShown = 300;

/// A reader's text as the host logs or hands it on: one line of printable characters, no more than `kMaxShown` of
/// them, so that a reader taken over by its file can neither flood the log nor write lines of its own into it. Line
/// breaks, other control characters and bytes that are no UTF-8 become spaces or question marks.
std::string OneLine(std::string_view text);

/// Writes a message's fields one after the other.
class Writer {
public:
    explicit Writer(Kind kind) { Put(kind); }

    template <typename T>
    Writer& Put(const T& value) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        _bytes.insert(_bytes.end(), bytes, bytes + sizeof value);
        return *this;
    }
    Writer& Put(std::string_view text) {
        text = text.substr(0, kMaxText);
        Put(static_cast<uint32_t>(text.size()));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }
    Writer& Put(const std::string& text) { return Put(std::string_view(text)); }

    std::span<const uint8_t> bytes() const { return _bytes; }

private:
    std::vector<uint8_t> _bytes;
};

/// Reads them back in the same order. A message too short for what is asked of it gives zeros.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    /// A yes or no, which is a byte of 0 or 1; any other byte gives no and breaks the message.
    bool Flag() {
        const auto byte = Get<uint8_t>();
        _broken = _broken || byte > 1;
        return byte == 1;
    }
    /// Whether a field held what no writer of its kind writes.
    bool broken() const { return _broken; }

    template <typename T>
    T Get() {
        T value{};
        if (_bytes.size() >= sizeof value) std::memcpy(&value, _bytes.data(), sizeof value);
        _bytes = _bytes.subspan(std::min(sizeof value, _bytes.size()));
        return value;
    }
    std::string Text() {
        const size_t size = std::min<size_t>(Get<uint32_t>(), _bytes.size());
        std::string text(reinterpret_cast<const char*>(_bytes.data()), size);
        _bytes = _bytes.subspan(size);
        return text;
    }

private:
    std::span<const uint8_t> _bytes;
    bool _broken = false;
};

inline Writer& operator<<(Writer& writer, const MediaInfo& info) {
    writer.Put(info.seconds).Put(info.canSeek).Put(info.hasSound).Put(info.width).Put(info.height);
    writer.Put(info.frameRate).Put(info.frameCount).Put(info.frequency).Put(info.channels);
    return writer.Put(info.title).Put(info.artist).Put(info.album).Put(info.date);
}

inline MediaInfo ReadInfo(Reader& reader) {
    MediaInfo info;
    info.seconds = reader.Get<double>();
    info.canSeek = reader.Flag();
    info.hasSound = reader.Flag();
    info.width = reader.Get<int>();
    info.height = reader.Get<int>();
    info.frameRate = reader.Get<double>();
    info.frameCount = reader.Get<int64_t>();
    info.frequency = reader.Get<int>();
    info.channels = reader.Get<int>();
    info.title = OneLine(reader.Text());
    info.artist = OneLine(reader.Text());
    info.album = OneLine(reader.Text());
    info.date = OneLine(reader.Text());
    return info;
}

/// Whether what a reader says of its file is what a reader of that track can say. The host sizes and budgets what it
/// holds by it, so a reader is not trusted with it: a sound of no channels, or pictures larger than are played.
bool InfoFits(const MediaInfo& info, const MediaTrack& track);
/// Whether a chunk of that shape is one that the reader of that file gives: a picture of the file's size, or sound
/// in whole frames, a second gathered and at most one chunk of the codec more.
bool ChunkFits(const MediaInfo& info, MediaKind kind, int width, int height, uint64_t samples);

/// Sends one message, with a descriptor when `fd` is one. Gives false when the other side has gone.
bool Send(int socket, std::span<const uint8_t> bytes, int fd = -1);
/// The next message, with the descriptor that came with it in `fd` (or -1); none when the other side has gone. A
/// message is taken no further than itself: one longer than `kMaxMessage`, with more than one descriptor or with more
/// in its control part than is received throws, and every descriptor that came with it is closed.
std::optional<std::vector<uint8_t>> Receive(int socket, int& fd);

}  // namespace Morvex::MediaWire
