#include "engine/video/SampleTables.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace Morvex {
namespace {

// A file may nest many small boxes, or lay out one fragment after another: beyond these, the rest is not looked at.
constexpr int kMaxBoxes = 4096;
constexpr int kMaxTopBoxes = 64;
constexpr int kMaxDepth = 8;
// The reader indexes sound of one sample size by stretches of this many samples.
constexpr int64_t kSoundStretch = 1024;

struct Box {
    std::string_view type;
    int64_t payload = 0;  // where its contents begin
    int64_t end = 0;
};

class Walk {
public:
    explicit Walk(const ReadAt& readAt) : _readAt(readAt) {}

    std::optional<Box> BoxAt(int64_t at, int64_t limit) {
        if (limit - at < 8 || !Read(at, 8)) return std::nullopt;
        uint64_t size = LoadBigEndian<uint32_t>(_bytes.data());
        _type.assign(_bytes.begin() + 4, _bytes.begin() + 8);
        int64_t payload = at + 8;
        if (size == 1) {
            if (!Read(payload, 8)) return std::nullopt;
            size = LoadBigEndian<uint64_t>(_bytes.data());
            payload += 8;
        } else if (size == 0) {
            size = static_cast<uint64_t>(limit - at);
        }
        if (size < static_cast<uint64_t>(payload - at) || size > static_cast<uint64_t>(limit - at)) return std::nullopt;
        return Box{{_type.data(), _type.size()}, payload, at + static_cast<int64_t>(size)};
    }

    /// The 32-bit number at that offset of a box's contents, or 0 when the box is too short.
    uint32_t NumberIn(const Box& box, int64_t offset) {
        if (box.end - box.payload < offset + 4 || !Read(box.payload + offset, 4)) return 0;
        return LoadBigEndian<uint32_t>(_bytes.data());
    }

    /// Counts the samples in the boxes from `at` to `end`.
    void Count(int64_t at, int64_t end, int depth, int most) {
        for (int boxes = 0; boxes < most && _visited++ < kMaxBoxes;) {
            const std::optional<Box> box = BoxAt(at, end);
            if (!box) return;
            const std::string_view type = box->type;
            if (type == "mvex") _isFragmented = true;
            if (type == "moov" || type == "trak" || type == "mdia" || type == "minf" || type == "stbl" ||
                type == "moof" || type == "traf") {
                if (type == "trak") _isSound = false;
                if (depth < kMaxDepth) Count(box->payload, box->end, depth + 1, std::numeric_limits<int>::max());
            } else if (type == "hdlr") {
                // Of the media, or (in MOV) of where its data lies, which comes after and names no media.
                _isSound = _isSound || NumberIn(*box, 8) == 0x736f756eu;  // soun
            } else if (type == "stsz" || type == "stz2") {
                const uint32_t sampleSize = type == "stsz" ? NumberIn(*box, 4) : 0;
                const int64_t count = NumberIn(*box, 8);
                samples += _isSound && sampleSize > 0 ? count / kSoundStretch : count;
            } else if (type == "stco" || type == "co64") {
                // A stretch of sound does not cross chunks, whose offsets the file holds.
                const int64_t entry = type == "stco" ? 4 : 8;
                if (_isSound) samples += std::min<int64_t>(NumberIn(*box, 4), (box->end - box->payload) / entry);
            } else if (type == "trun") {
                samples += NumberIn(*box, 4);
            }
            at = box->end;
            ++boxes;
            // Unless the file comes in fragments, every table is in its description.
            if (type == "moov" && !_isFragmented) return;
        }
    }

    int64_t samples = 0;

private:
    bool Read(int64_t at, size_t count) {
        _bytes.resize(count);
        return _readAt(at, _bytes) == count;
    }

    const ReadAt& _readAt;
    Bytes _bytes;
    std::string _type;
    int _visited = 0;
    bool _isSound = false;
    bool _isFragmented = false;
};

}  // namespace

std::optional<int64_t> DeclaredSamples(const ReadAt& readAt, int64_t size) {
    constexpr std::string_view kFirstBoxes[] = {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot", "styp", "sidx"};
    const int64_t end = size >= 0 ? size : std::numeric_limits<int64_t>::max();
    Walk walk(readAt);
    const std::optional<Box> first = walk.BoxAt(0, end);
    if (!first || std::ranges::find(kFirstBoxes, first->type) == std::end(kFirstBoxes)) return std::nullopt;
    walk.Count(0, end, 0, kMaxTopBoxes);
    return walk.samples;
}

}  // namespace Morvex
