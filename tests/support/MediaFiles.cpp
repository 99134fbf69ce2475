/*
 * Makes sound and video files for tests by running ffmpeg, and measures what playing them does.
 * The functions for swollen, costly and hostile files mostly take what MakeMedia encoded and
 * change its bytes, so that small files claim or cause far more than their length suggests. Patch
 * and SetInBoxes overwrite in place and keep the file's length, while RewriteBoxes rebuilds boxes
 * whose length changes. PeakMemory and Ears observe from their construction on, and PipedLongSound
 * feeds a reader from a thread of its own.
 */
#include "support/MediaFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <ranges>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/video/MediaProcess.h"
#include "support/Process.h"

namespace Testing {

using namespace Morvex;

// The arguments are split at spaces, so a path inside them must not hold one; the output path is
// added whole as the last word. An existing file is overwritten.
std::string MakeMedia(const std::string& path, std::string_view arguments) {
    Directory::Create(Path::GetDirectoryName(path));
    std::vector<std::string> command = {"ffmpeg", "-v", "error", "-y"};
    for (const std::string_view word : Strings::Split(arguments, ' ')) {
        // An empty word, as two spaces in a row would give, would reach ffmpeg as the name of an
        // output.
        if (!word.empty()) command.emplace_back(word);
    }
    command.push_back(path);
    OutputOf(command);
    return path;
}

std::string MakeTone(const std::string& path, double seconds, int hertz) {
    return MakeMedia(path, fmt::format("-f lavfi -i aevalsrc=sin({}*2*PI*t)/2:s=48000:d={}", hertz, seconds));
}

// At 10 frames a second, frames 0 to 4 are red, 5 to 9 lime and 10 to 14 blue. The faststart flag
// puts the movie's description ahead of its data.
std::string MakeColourVideo(const std::string& path, std::string_view more) {
    return MakeMedia(path, fmt::format("-f lavfi -i color=red:{0}[r];color=lime:{0}[g];color=blue:{0}[b];"
                                       "[r][g][b]concat=n=3 {1} -movflags +faststart",
                                       "s=32x16:r=10:d=0.5", more));
}

// The writer and the reader of the numbers must agree on this. Twelve bits count to 4095, so at 25
// frames a second the number is 0 again after 163.84 seconds.
static constexpr int kNumberBits = 12;

// Lays a strip of 12 blocks over the top eighth of a test pattern. Block X is white if bit X of
// the frame's number is set: frame 5 lights blocks 0 and 2.
std::string MakeNumberedVideo(const std::string& path, std::string_view size, double seconds, std::string_view more) {
    const std::string width(size.substr(0, size.find('x'))), height(size.substr(size.find('x') + 1));
    // The blocks are drawn one pixel each and widened, so that the codec keeps them apart.
    return MakeMedia(path, fmt::format("-f lavfi -i testsrc2=s={0}:r=25:d={1}[pattern];nullsrc=s={2}x2:r=25:d={1},"
                                       "format=gray,geq=lum='if(bitand(N,pow(2,floor(X))),255,0)',"
                                       "scale={3}:{4}/8:flags=neighbor[number];[pattern][number]overlay[out0] {5}",
                                       size, seconds, kNumberBits, width, height, more));
}

// Reads the strip at the middle of each block. Rows count from the bottom here: with a height of
// 160 the strip is rows 140 to 159 and y is 149. With a width of 240, blocks 0 and 1 are read at x
// 10 and 30.
int NumberIn(const Picture& picture) {
    int number = 0;
    const int y = picture.height - 1 - picture.height / 16;
    for (int bit = 0; bit < kNumberBits; ++bit) {
        const Color32 block = picture.at((2 * bit + 1) * picture.width / (2 * kNumberBits), y);
        if (block.r + block.g + block.b > 3 * 128) number |= 1 << bit;
    }
    return number;
}

namespace {

/// Puts `to` in place of each `from` in the file.
void Patch(const std::string& path, ByteSpan from, ByteSpan to) {
    // Both spans must be equally long, as the copy overwrites in place. The search goes on behind
    // each copy, so a replacement is not searched again.
    Bytes file = File::ReadAllBytes(path);
    for (auto at = file.begin(); (at = std::search(at, file.end(), from.begin(), from.end())) != file.end();) {
        at = std::copy(to.begin(), to.end(), at);
    }
    File::WriteAllBytes(path, file);
}

// The type of the value sets the count of bytes, so a size_t must be cast before it goes into a
// 32-bit field. The lowest byte is stored last: 16000u gives 00 00 3e 80.
template <class T>
Bytes BigEndian(T value) {
    Bytes bytes(sizeof(T));
    for (uint8_t& byte : bytes | std::views::reverse) byte = static_cast<uint8_t>(std::exchange(value, value >> 8));
    return bytes;
}

/// Each PNG picture in the file says that it is 16000x16000.
void Swell(const std::string& path) {
    // In a PNG the width and height directly follow the name IHDR. Only pictures made as 16x16
    // match. At the 8 bytes a pixel of rgba64be, the new size asks for 2,048,000,000 bytes.
    Bytes from = ToBytes("IHDR"), to = ToBytes("IHDR");
    for (const uint32_t size : {16u, 16u}) std::ranges::copy(BigEndian(size), std::back_inserter(from));
    for (const uint32_t size : {16000u, 16000u}) std::ranges::copy(BigEndian(size), std::back_inserter(to));
    Patch(path, from, to);
}

int64_t Kilobytes(std::string_view field) {
    const std::string status = File::ReadAllText("/proc/self/status");
    const size_t at = status.find(field);
    return at == std::string::npos ? 0 : std::stoll(status.substr(at + field.size()));
}

}  // namespace

std::vector<std::string> MakeSwollenMedia(const std::string& folder) {
    // fmt and data first, as the sound is whole; then a list of tags that declares 2 GB, with a tag that claims it.
    Bytes wav = ToBytes("RIFF");
    for (const uint32_t word : {60u, 0x45564157u /* WAVE */, 0x20746d66u /* fmt */, 16u, 0x10001u, 8000u, 16000u,
                                0x100002u, 0x61746164u /* data */, 16u}) {
        AppendLittleEndian(wav, word);
    }
    wav.resize(wav.size() + 16);
    for (const uint32_t word :
         {0x5453494cu /* LIST */, 0x7ff00010u, 0x4f464e49u /* INFO */, 0x4d414e49u /* INAM */, 0x7ff00000u}) {
        AppendLittleEndian(wav, word);
    }
    const std::string tags = folder + "/tags.wav";
    File::WriteAllBytes(tags, wav);

    const std::string picture =
        MakeMedia(folder + "/huge.png", "-f lavfi -i color=red:s=16x16 -frames 1 -pix_fmt rgba64be");
    Swell(picture);
    const std::string streams = MakeMedia(folder + "/streams.mkv",
                                          "-f lavfi -i color=red:s=16x16:d=0.2 -f lavfi -i color=lime:s=16x16:d=0.2 "
                                          "-f lavfi -i color=blue:s=16x16:d=0.2 -map 0 -map 1 -map 2 -c:v png "
                                          "-pix_fmt rgba64be");
    Swell(streams);

    // The rate of the sound track is a floating-point element of Matroska, 0xb5, in 8 bytes.
    const std::string slow = MakeMedia(folder + "/slow.mkv",
                                       "-f lavfi -i color=red:s=32x16:d=1 -f lavfi -i "
                                       "anullsrc=r=8000:cl=mono -t 1 -af asetnsamples=n=4096 "
                                       "-c:v libx264 -c:a pcm_s16le");
    // 0x88 gives the element's length, 8 bytes, so the new rate must be a double too. At 1 Hz, a
    // packet of 4096 samples, about half a second at 8000 Hz, claims to last 4096 seconds.
    Bytes from = {0xb5, 0x88}, to = {0xb5, 0x88};
    std::ranges::copy(BigEndian(std::bit_cast<uint64_t>(8000.0)), std::back_inserter(from));
    std::ranges::copy(BigEndian(std::bit_cast<uint64_t>(1.0)), std::back_inserter(to));
    Patch(slow, from, to);
    return {tags, picture, streams, slow};
}

// The offset counts from the first letter of the box's name, not from its size field, and must not
// be 0, or the same box would be found again. If fewer boxes than count are found, those are
// changed.
void SetInBoxes(const std::string& path, std::string_view type, int offset, uint32_t value, int count) {
    Bytes file = File::ReadAllBytes(path);
    const Bytes name = ToBytes(type);
    auto at = file.begin();
    for (int box = 0; box < count; ++box) {
        at = std::search(at, file.end(), name.begin(), name.end());
        if (file.end() - at < offset + 4) break;
        std::ranges::copy(BigEndian(value), at + offset);
        at += offset;
    }
    File::WriteAllBytes(path, file);
}

namespace {

/// The boxes from `at` to `end`, each of that type given as `change` makes it, with the sizes of their parents mended.
Bytes Rewritten(ByteSpan file, size_t at, size_t end, std::string_view type,
                const std::function<Bytes(Bytes box)>& change) {
    constexpr std::string_view kParents[] = {"moov", "trak", "edts", "mdia", "minf", "stbl"};
    Bytes rewritten;
    while (end - at >= 8) {
        const size_t size = std::min<size_t>(LoadBigEndian<uint32_t>(&file[at]), end - at);
        const std::string name(AsText(file.subspan(at + 4, 4)));
        Bytes box;
        if (std::ranges::find(kParents, name) != std::end(kParents)) {
            box = Rewritten(file, at + 8, at + size, type, change);
            box.insert(box.begin(), file.begin() + at + 4, file.begin() + at + 8);
            // The box holds its name but not yet its size field, hence the 4: 100 bytes of
            // children make 104 here and a size of 108.
            std::ranges::copy(BigEndian(static_cast<uint32_t>(box.size() + 4)), std::inserter(box, box.begin()));
        } else {
            box.assign(file.begin() + at, file.begin() + at + size);
        }
        if (name == type) box = change(std::move(box));
        rewritten.insert(rewritten.end(), box.begin(), box.end());
        at += std::max<size_t>(size, 8);
    }
    return rewritten;
}

// Chunk offsets are not mended. Where boxes grow, the movie's description must lie behind the
// media data, as ffmpeg writes it without faststart, or the data would move away from its offsets.
void RewriteBoxes(const std::string& path, std::string_view type, const std::function<Bytes(Bytes box)>& change) {
    const Bytes file = File::ReadAllBytes(path);
    File::WriteAllBytes(path, Rewritten(file, 0, file.size(), type, change));
}

}  // namespace

void NestBoxes(const std::string& path, std::string_view type, std::string_view container) {
    RewriteBoxes(path, type, [&](Bytes box) {
        const Bytes header = ToBytes(container);
        box.insert(box.begin(), header.begin(), header.end());
        std::ranges::copy(BigEndian(static_cast<uint32_t>(box.size() + 4)), std::inserter(box, box.begin()));
        return box;
    });
}

std::vector<std::string> MakeCostlyMedia(const std::string& folder) {
    constexpr std::string_view kSevenTimes = "-map 0 -map 0 -map 0 -map 0 -map 0 -map 0 -map 0 -map 1";
    // One stream is made, and copied six times over.
    const auto sevenStreams = [&](const std::string& name, std::string_view pictures, std::string_view sound) {
        const std::string one = MakeMedia(folder + "/one-" + name, fmt::format("-f lavfi -i {} -an", pictures));
        return MakeMedia(folder + "/" + name,
                         fmt::format("-i {} -f lavfi -i sine=600:d=1 {} -c:v copy {}", one, kSevenTimes, sound));
    };
    // A frame of 2880x1440 with three full planes of 2 bytes a sample is 24,883,200 bytes. Sixteen
    // reference frames take about 398 MB, and those of seven streams about 2.8 GB.
    const std::string references = sevenStreams("references.mkv",
                                                "color=red:s=2880x1440:r=25:d=1 -c:v libx264 -preset superfast "
                                                "-pix_fmt yuv444p10le -x264-params ref=16:bframes=0",
                                                "-c:a aac");
    const std::string lossless =
        sevenStreams("lossless.mkv", "color=red:s=2880x1440:r=25:d=0.2 -c:v ffv1 -pix_fmt yuv444p16le", "-c:a flac");

    // Each picture track has one sample in one chunk, and its sizes are one: its count, and the chunk's, swell.
    const std::string tracks = MakeMedia(
        folder + "/tracks.mp4", fmt::format("-f lavfi -i color=red:s=16x16:r=25:d=0.04 -f lavfi -i sine=600:d=1 {} "
                                            "-c:v mjpeg -c:a pcm_s16le -use_editlist 0 -f mov",
                                            kSevenTimes));
    // The sound is mapped last, so the first seven boxes are the pictures' and the sound's tables
    // stay as they were. Both tables get the same number, so that one chunk accounts for the
    // track's samples.
    SetInBoxes(tracks, "stsz", 12, 1'300'000, 7);
    SetInBoxes(tracks, "stsc", 16, 1'300'000, 7);
    return {references, lossless, tracks};
}

namespace {

int64_t FieldKilobytes(const std::string& path, std::string_view field) {
    try {
        const std::string text = File::ReadAllText(path);
        const size_t at = text.find(field);
        return at == std::string::npos ? 0 : std::stoll(text.substr(at + field.size()));
    } catch (const std::exception&) {
        // A reader may end after it was listed, and its folder in /proc with it; it then counts as
        // nothing.
        return 0;
    }
}

/// The host's resident memory and its readers' share of theirs: the pages of the libraries that they all map are
/// counted once.
int64_t TogetherKilobytes() {
    int64_t kilobytes = FieldKilobytes("/proc/self/status", "VmRSS:");
    for (const int pid : MediaProcess::Running()) {
        kilobytes += FieldKilobytes(fmt::format("/proc/{}/smaps_rollup", pid), "Pss:");
    }
    return kilobytes;
}

}  // namespace

// The kernel keeps a peak for each process but not for the host and its readers together, so a
// thread samples their sum about every 2 milliseconds. A rise of the readers between two samples
// can go unseen.
PeakMemory::PeakMemory() {
    File::AppendText("/proc/self/clear_refs", "5");  // starts the peak again from now
    _start = TogetherKilobytes();
    _watcher = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int64_t now = TogetherKilobytes();
            if (now > _together) _together = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

// The kernel's peak also covers rises of the host that were too short for the watcher. With a
// start of 200,000 kB and a highest value of 302,400 kB, the result is 100.
int64_t PeakMemory::megabytes() const {
    return (std::max({Kilobytes("VmHWM:"), _together.load(), TogetherKilobytes()}) - _start) / 1024;
}

Ears::Ears()
    : _mixed(Service<AudioOutput>().mixed.Subscribe([this](std::span<const float> samples) {
          _samples.insert(_samples.end(), samples.begin(), samples.end());
      })) {}

Ears::Heard Ears::Take(int channel) {
    constexpr float kSilence = 0.01f;
    Heard heard;
    size_t first = 0, last = 0, waves = 0;
    bool isHigh = false;
    for (size_t frame = 0; frame < _samples.size() / 2; ++frame) {
        const float sample = _samples[frame * 2 + channel];
        heard.level = std::max(heard.level, std::abs(sample));
        // Quiet samples leave isHigh alone, so noise around zero does not count as waves. The
        // exchange gives the old state, so only a change from low to high passes.
        if (std::abs(sample) < kSilence || std::exchange(isHigh, sample > 0) || !isHigh) continue;
        if (waves++ == 0) first = frame;
        last = frame;
    }
    // There is one wave fewer than there are rises: three at frames 100, 200 and 300 are two waves
    // in 200 frames, a hundredth of the sample rate.
    if (waves > 1) heard.hertz = static_cast<float>(waves - 1) * AudioOutput::kSampleRate / (last - first);
    // This drops both channels, so a Take for the other channel hears only what was mixed since.
    _samples.clear();
    return heard;
}

PipedLongSound::PipedLongSound(std::string path) : _path(std::move(path)) {
    if (::mkfifo(_path.c_str(), 0600) != 0) throw Error("Could not make the pipe {}", _path);
    // By default, writing to a pipe whose reader has gone would end the process. With the signal
    // ignored, process-wide, the write fails instead and sets _refused.
    std::signal(SIGPIPE, SIG_IGN);
    _writer = std::jthread([this](const std::stop_token& stop) {
        int pipe = -1;
        while (pipe < 0 && !stop.stop_requested()) {
            // A blocking open would wait for a reader and could not be stopped; this one fails
            // until a reader is there. Blocking is turned on again afterwards, so that writes wait
            // for the reader.
            pipe = ::open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (pipe < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::fcntl(pipe, F_SETFL, 0);
        constexpr uint32_t kDataSize = 2700 * 8000 * 2;
        const auto word = [](uint32_t value, int size) { return std::string(reinterpret_cast<char*>(&value), size); };
        std::string file = "RIFF" + word(36 + kDataSize, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) +
                           word(8000, 4) + word(16000, 4) + word(2, 2) + word(16, 2) + "data" + word(kDataSize, 4);
        file.resize(file.size() + kDataSize);
        for (size_t written = 0; pipe >= 0 && written < file.size() && !_refused;) {
            // With more than 1 MiB written, the writer waits for its release. From then on it
            // rests a millisecond before each piece of at most 64 KiB, so the remaining 42 MB take
            // over half a second.
            if (written > (1 << 20)) {
                _paused = true;
                while (!_released && !stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            const ssize_t count =
                ::write(pipe, file.data() + written, std::min<size_t>(file.size() - written, 1 << 16));
            _refused = count < 0;
            written += std::max<ssize_t>(count, 0);
        }
        ::close(pipe);
        _ended = true;
    });
}

// A join does not ask the thread to stop, so a paused writer must be released first, or this waits
// on.
bool PipedLongSound::WasRefused() {
    _writer.join();
    return _refused;
}

}  // namespace Testing

namespace Testing {

std::vector<std::string> MakeHostileMedia(const std::string& folder) {
    std::string thirtyTwoTimes;
    for (int i = 0; i < 32; ++i) thirtyTwoTimes += " -map 0";
    const auto tracks = [&](const std::string& name, std::string_view more = "-use_editlist 0") {
        return MakeMedia(folder + "/" + name, fmt::format("-f lavfi -i sine=600:d=0.05:r=8000 {} -c:a pcm_s16le "
                                                          "{} -f mov",
                                                          thirtyTwoTimes, more));
    };
    // One entry in each table: the chunk's count of samples is at 16 from the name, the sizes' count at 12.
    const std::string chunk = tracks("chunk.mp4");
    // Each track's one chunk now claims 1,400,000,000 samples while its table of sizes counts
    // none, so the two tables contradict each other.
    SetInBoxes(chunk, "stsc", 16, 1'400'000'000, 32);
    SetInBoxes(chunk, "stsz", 12, 0, 32);

    const std::string lasting = tracks("lasting.mp4");
    // Here the three tables agree on 1,390,000 samples a track, 44,480,000 in all 32, and each
    // sample lasts 2 ticks.
    SetInBoxes(lasting, "stsz", 12, 1'390'000, 32);
    SetInBoxes(lasting, "stts", 12, 1'390'000, 32);
    SetInBoxes(lasting, "stts", 16, 2, 32);
    SetInBoxes(lasting, "stsc", 16, 1'390'000, 32);

    // Each track's one edit, that shows its 1,000 samples, made 1,390 edits that each show them again. The samples
    // are AAC's, each indexed on its own (PCM's are indexed by the thousand).
    const std::string edited =
        MakeMedia(folder + "/edits.mp4", fmt::format("-f lavfi -i anullsrc=r=8000:cl=mono "
                                                     "-frames:a 1000 {} -c:a aac -use_editlist 1",
                                                     thirtyTwoTimes));
    // Size, name, version with flags, and count take the first 16 bytes. The size is written last,
    // when the length is known: 16 + 1390 * 12 = 16,696. The 32 tracks together show 32 * 1,390 *
    // 1,000 = 44,480,000 samples.
    RewriteBoxes(edited, "elst", [](Bytes box) {
        constexpr uint32_t kEdits = 1390;
        const Bytes edit(box.begin() + 16, box.begin() + 28);  // its length, where it starts and its rate
        box.resize(16);
        std::ranges::copy(BigEndian(kEdits), box.begin() + 12);
        for (uint32_t i = 0; i < kEdits; ++i) box.insert(box.end(), edit.begin(), edit.end());
        std::ranges::copy(BigEndian(static_cast<uint32_t>(box.size())), box.begin());
        return box;
    });

    // After the description, where the demuxer reads the boxes to the file's end: four indexes of the first track's
    // segments, each of the most references a box can hold, a byte long each, so that every one lies at an offset of
    // its own.
    const std::string indexed = tracks("indexed.mp4", "-af atrim=end_sample=1 -use_editlist 0");
    Bytes file = File::ReadAllBytes(indexed);
    constexpr uint32_t kReferences = 65'535;
    for (int box = 0; box < 4; ++box) {
        // The fixed part takes 32 bytes and each reference 12, so a box is 786,452 bytes. The sum
        // is an unsigned 32-bit number, which gives the 4 bytes that a box's size needs.
        Bytes index = BigEndian(32 + 12 * kReferences);
        for (const uint32_t word :
             {0x73696478u /* sidx */, 0u /* version and flags */, 1u /* the track */, 8000u /* the time scale */,
              0u /* the earliest time */, 0u /* the first offset */}) {
            std::ranges::copy(BigEndian(word), std::back_inserter(index));
        }
        std::ranges::copy(BigEndian(kReferences), std::back_inserter(index));  // after 16 reserved bits
        for (uint32_t i = 0; i < kReferences; ++i) {
            for (const uint32_t word : {1u /* a segment of one byte */, 1u /* its length */, 0u}) {
                std::ranges::copy(BigEndian(word), std::back_inserter(index));
            }
        }
        file.insert(file.end(), index.begin(), index.end());
    }
    File::WriteAllBytes(indexed, file);

    std::string chapters = ";FFMETADATA1\n";
    // Chapter i starts and ends at i milliseconds, so the last lies at 299.999 seconds, beyond the
    // one second of sound.
    for (int i = 0; i < 300'000; ++i)
        chapters += fmt::format("[CHAPTER]\nTIMEBASE=1/1000\nSTART={0}\nEND={0}\ntitle=a\n", i);
    File::WriteAllText(folder + "/chapters.txt", chapters);
    const std::string chaptered =
        MakeMedia(folder + "/chapters.mka",
                  "-f lavfi -i sine=600:d=1 -i " + folder + "/chapters.txt -map_metadata 1 -map_chapters 1 -c:a flac");

    // A comment block of distinct names in place of the encoder's, after the stream's description.
    const std::string tone = MakeMedia(folder + "/tone.flac", "-f lavfi -i sine=600:d=1");
    const Bytes flac = File::ReadAllBytes(tone);
    size_t at = 4;
    // Each block has a header of 4 bytes, whose top bit marks the last block and whose other three
    // bytes give the length: 34 moves the position from 4 to 42. It ends where the sound's frames
    // begin.
    for (bool last = false; !last && at + 4 <= flac.size();) {
        last = flac[at] & 0x80;
        at += 4 + ((size_t{flac[at + 1]} << 16) | (size_t{flac[at + 2]} << 8) | flac[at + 3]);
    }
    Bytes comments;
    AppendLittleEndian(comments, 0u);
    AppendLittleEndian(comments, 100'000u);
    for (int i = 0; i < 100'000; ++i) {
        const std::string tag = fmt::format("T{}=a", i);
        AppendLittleEndian(comments, static_cast<uint32_t>(tag.size()));
        comments.insert(comments.end(), tag.begin(), tag.end());
    }
    Bytes tags(flac.begin(), flac.begin() + 8 + 34);
    tags[4] = 0;  // the description is no longer the last block
    // 0x84 is the mark of the last block, 0x80, with type 4 for comments. The length has only 24
    // bits, of which the 1,188,898 bytes here stay well within.
    tags.push_back(0x84);
    for (const int shift : {16, 8, 0}) tags.push_back(static_cast<uint8_t>(comments.size() >> shift));
    tags.insert(tags.end(), comments.begin(), comments.end());
    tags.insert(tags.end(), flac.begin() + static_cast<ptrdiff_t>(at), flac.end());
    const std::string named = folder + "/names.flac";
    File::WriteAllBytes(named, tags);

    // A WAV whose list of tags, before its sound, holds 100,000 of distinct names, each of four letters or digits.
    constexpr std::string_view kSigns = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    Bytes info = ToBytes("INFO");
    for (size_t i = 0; i < 100'000; ++i) {
        // The name is i in base 36, lowest digit first: 37 gives BBAA. Four digits allow 1,679,616
        // names, so 100,000 do not repeat.
        for (size_t n = i, letter = 0; letter < 4; ++letter, n /= kSigns.size()) {
            info.push_back(static_cast<uint8_t>(kSigns[n % kSigns.size()]));
        }
        AppendLittleEndian(info, 2u);
        info.insert(info.end(), {'a', 0});
    }
    Bytes wav = ToBytes("RIFF");
    const uint32_t samples = 8000;
    // The first size counts WAVE, the fmt chunk, the list with its header, and the sound with its
    // own: 4 + 24 + 8 + 1,000,004 + 8 + 16,000 = 1,016,048.
    for (const uint32_t word : {static_cast<uint32_t>(4 + 24 + 8 + info.size() + 8 + 2 * samples),
                                0x45564157u /* WAVE */, 0x20746d66u /* fmt */, 16u, 0x10001u, 8000u, 16000u, 0x100002u,
                                0x5453494cu /* LIST */, static_cast<uint32_t>(info.size())}) {
        AppendLittleEndian(wav, word);
    }
    wav.insert(wav.end(), info.begin(), info.end());
    for (const uint32_t word : {0x61746164u /* data */, 2 * samples}) AppendLittleEndian(wav, word);
    wav.resize(wav.size() + 2 * samples);
    const std::string listed = folder + "/names.wav";
    File::WriteAllBytes(listed, wav);
    return {chunk, lasting, edited, indexed, chaptered, listed, named};
}

}  // namespace Testing
