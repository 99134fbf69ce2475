#include "engine/video/SampleTables.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace Morvex {
namespace {

// The demuxer reads its tables wherever they lie in its boxes, and the fragments of a file to its end, so every box is
// looked into; beyond these, a file is refused rather than left partly unread. A fragmented film of three hours has a
// fragment, two boxes at the top and a dozen in all, every two seconds. Each box at the top may be a request to a
// server, as the demuxer's own reading is.
constexpr int kMaxBoxes = 1 << 18;
constexpr int kMaxTopBoxes = 1 << 14;
constexpr int kMaxDepth = 8;
// The reader indexes sound of one sample size by stretches of this many samples.
constexpr int64_t kSoundStretch = 1024;
// Boxes whose contents are data of their own, never boxes: looking into them would find what the demuxer does not.
constexpr std::string_view kLeaves[] = {"mdat", "free", "skip", "wide", "ftyp", "styp", "sidx", "mvhd", "tkhd",
                                        "mdhd", "elst", "stts", "ctts", "stss", "stps", "sdtp", "sbgp", "sgpd",
                                        "stsc", "tfhd", "tfdt", "mfhd", "trex", "dref", "stsd"};

constexpr uint32_t FourCC(const char (&name)[5]) {
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint8_t(name[3]);
}

struct Box {
    std::string_view type;
    int64_t payload = 0;  // where its contents begin
    int64_t end = 0;
};

class Walk {
public:
    explicit Walk(const ReadAt& readAt) : _readAt(readAt) {}

    /// The box at `at` within a parent that ends at `limit`. As in the demuxer, a box that claims more than its parent
    /// holds is cut to it.
    std::optional<Box> BoxAt(int64_t at, int64_t limit) {
        if (limit - at < 8 || !Read(at, 8)) return std::nullopt;
        uint64_t size = LoadBigEndian<uint32_t>(_bytes.data());
        _type.assign(_bytes.begin() + 4, _bytes.begin() + 8);
        int64_t payload = at + 8;
        if (size == 1) {
            if (limit - payload < 8 || !Read(payload, 8)) return std::nullopt;
            size = LoadBigEndian<uint64_t>(_bytes.data());
            payload += 8;
        } else if (size == 0) {
            size = static_cast<uint64_t>(limit - at);
        }
        if (size < static_cast<uint64_t>(payload - at)) return std::nullopt;
        size = std::min(size, static_cast<uint64_t>(limit - at));
        return Box{{_type.data(), _type.size()}, payload, at + static_cast<int64_t>(size)};
    }

    /// The 32-bit number at that offset of a box's contents, or 0 when the box is too short.
    uint32_t NumberIn(const Box& box, int64_t offset) {
        if (box.end - box.payload < offset + 4 || !Read(box.payload + offset, 4)) return 0;
        return LoadBigEndian<uint32_t>(_bytes.data());
    }

    /// Counts the samples in the boxes from `at` to `end`.
    void Count(int64_t at, int64_t end, int depth, int most) {
        for (int boxes = 0; !isCut; ++boxes) {
            const std::optional<Box> box = BoxAt(at, end);
            if (!box) return;
            if (boxes == most || ++_visited > kMaxBoxes) {
                isCut = true;
                return;
            }
            const std::string type(box->type);
            if (type == "trak") _isSound = false;
            if (type == "hdlr") {
                // The last that names a kind of media decides, as in the demuxer; in MOV a second one names where
                // the data lies, and no media.
                const uint32_t handler = NumberIn(*box, 8);
                if (handler == FourCC("soun")) _isSound = true;
                if (handler == FourCC("vide") || handler == FourCC("subp") || handler == FourCC("clcp")) {
                    _isSound = false;
                }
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
            } else if (std::ranges::find(kLeaves, type) == std::end(kLeaves) && depth < kMaxDepth) {
                // Any other box may hold boxes, a "meta" after its version and flags.
                Count(box->payload + (type == "meta" ? 4 : 0), box->end, depth + 1, std::numeric_limits<int>::max());
            }
            at = box->end;
        }
    }

    int64_t samples = 0;
    // There were more boxes than are looked at.
    bool isCut = false;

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
};

}  // namespace

std::optional<int64_t> DeclaredSamples(const ReadAt& readAt, int64_t size) {
    const int64_t end = size >= 0 ? size : std::numeric_limits<int64_t>::max();
    Walk walk(readAt);
    if (!walk.BoxAt(0, end)) return std::nullopt;
    walk.Count(0, end, 0, kMaxTopBoxes);
    if (walk.isCut) return std::numeric_limits<int64_t>::max();
    return walk.samples;
}

}  // namespace Morvex
