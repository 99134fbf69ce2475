/*
 * Makes small media files with ImageMagick's `convert` and the media helpers, then holds what the
 * decoders give for them against known frames, counts and error texts. The tests that expect a
 * refusal take a valid file, alter chosen bytes or boxes in it and look for the words of the
 * error. One test speaks the wire protocol directly to a reader program that it starts itself, and
 * the last two check plain predicates and link parsing without any file. File names are shared
 * within a test's folder, so a helper that writes `a.gif` or `frame0.png` replaces what an earlier
 * one left there.
 */
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/audio/AudioData.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/video/AnimationReader.h"
#include "engine/video/MediaReader.h"
#include "engine/video/MediaWire.h"
#include "engine/video/YoutubeLink.h"
#include "support/MediaFiles.h"
#include "support/Pixels.h"
#include "support/Process.h"

// POSIX leaves this declaration to the program. It is handed to `posix_spawn` so that the reader
// starts with the environment of the test.
extern char** environ;

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

// Fixture whose helpers hand files to each other through the folder: `MakeGif` writes `a.gif`, and
// both `MakeWebP` and `ExpectFrames` read it from there. A test therefore has to make the GIF, or
// the WebP that begins by making it, before it calls `ExpectFrames`.
class DecodersTest : public EngineTest {
protected:
    // Splits at single spaces and passes the words on as they are, so parentheses need no
    // escaping, but no argument can contain a space. It runs in the test's folder, which lets the
    // arguments name files without a path.
    std::string Convert(std::string_view arguments) {
        std::vector<std::string> command = {"convert"};
        for (const std::string_view word : Strings::Split(arguments, ' ')) command.emplace_back(word);
        return OutputOf(command, {.folder = folder.path(), .environment = {"OMP_NUM_THREADS=1"}});
    }

    /// Patches with holes, of each kind of disposal, over a gradient.
    Bytes MakeGif(std::string_view options = "-interlace none") {
        // The tab in `point\t4,4` keeps the drawing command one word, since `Convert` splits at
        // spaces only. A delay counts hundredths of a second and applies to the image that follows
        // it, so the four frames ask for 50, 0, 10 and 200 ms.
        Convert(
            fmt::format("-dispose none -delay 5 -size 24x20 gradient:red-blue -dispose previous -delay 0 "
                        "( -size 9x9 xc:none -fill lime -draw point\t4,4 -repage 24x20+2+3 ) -dispose background "
                        "-delay 1 ( -size 8x11 gradient:yellow-black -repage 24x20+12+1 ) -dispose none -delay 20 "
                        "( -size 3x3 xc:white -repage 24x20+0+17 ) -dither None -colors 64 {} a.gif",
                        options));
        return File::ReadAllBytes(folder / "a.gif");
    }

    // The GIF is coalesced first, so that the encoder gets four whole canvases rather than
    // patches. Lossless coding with an alpha channel lets the result be compared pixel for pixel,
    // and the rate of 20 pictures a second gives each 50 ms. It leaves `a.gif` behind, which
    // `ExpectFrames` needs.
    Bytes MakeWebP() {
        MakeGif();
        Convert("a.gif -coalesce frame%d.png");
        return File::ReadAllBytes(MakeMedia(
            folder / "a.webp", "-r 20 -i " + folder / "frame%d.png" + " -c:v libwebp_anim -lossless 1 -pix_fmt bgra"));
    }

    /// Against the frames that ImageMagick composes from the GIF.
    void ExpectFrames(AnimationReader& reader, bool topRowFirst,
                      const std::vector<std::chrono::milliseconds>& durations) {
        // `PNG32:` forces red, green, blue and alpha into each file, so that frames with few
        // colours are not written in a smaller format. Coalescing gives one full canvas for each
        // of the four frames, `frame0.png` to `frame3.png`.
        Convert("a.gif -coalesce PNG32:frame%d.png");
        for (size_t i = 0; i < durations.size(); ++i) {
            AnimationFrame frame = reader.Next();
            // Brings a reader that gives its top row first into the row order of
            // `Picture::Decode`. The GIF reader's frames already have that order and are compared
            // as they come.
            if (topRowFirst) frame.picture.FlipVertically();
            // The GIF has four frames, so the fifth read, with `i` at 4, is held against
            // `frame0.png` again: a reader has to start over after its last frame.
            const Picture expected = Picture::Decode(File::ReadAllBytes(folder / fmt::format("frame{}.png", i % 4)));
            // The colour beneath a fully transparent pixel has no meaning and may differ between
            // decoders. With any other alpha, all four channels must match.
            const auto same = [](Color32 a, Color32 b) { return a == b || (a.a == 0 && b.a == 0); };
            EXPECT_TRUE(std::ranges::equal(frame.picture.pixels, expected.pixels, same)) << "frame " << i;
            EXPECT_EQ(frame.duration, durations[i]) << "frame " << i;
        }
    }
};

TEST_F(DecodersTest, GifFramesAreComposedAsImageMagickComposesThem) {
    // An interlaced GIF stores its rows in several passes rather than from top to bottom, and the
    // same pictures must come out of both.
    for (const char* options : {"-interlace none", "-interlace GIF"}) {
        // The delays of 5, 0, 1 and 20 hundredths are expected as 50, 100, 100 and 200 ms: those
        // of 0 and 10 ms are played as 100. The fifth duration is the first frame's, met again as
        // the animation repeats.
        ExpectFrames(*AnimationReader::OpenGif(MakeGif(options)), false, {50ms, 100ms, 100ms, 200ms, 50ms});
    }
}

TEST_F(DecodersTest, WebPFramesAreThoseItWasMadeFrom) {
    ExpectFrames(*AnimationReader::OpenWebP(MakeWebP()), true, {50ms, 50ms, 50ms, 50ms, 50ms});
}

TEST_F(DecodersTest, AbsurdCanvasesAreRefused) {
    Bytes gif = MakeGif(), webp = MakeWebP();
    // Bytes 6 to 9 of a GIF are its canvas width and height, 16 bits each, so filling them with
    // 0xff gives the 65535x65535 that the error must name.
    std::fill_n(gif.begin() + 6, 4, 0xff);
    // The extended WebP header keeps width and height less one as 24-bit little-endian numbers
    // from bytes 24 and 27. Setting their middle bytes turns 24x20 into 0x3f17 + 1 by 0x3f13 + 1,
    // which is 16152x16148.
    webp[25] = webp[28] = 0x3f;
    EXPECT_THAT(ErrorOf([&] { AnimationReader::OpenGif(gif); }), HasSubstr("65535x65535"));
    EXPECT_THAT(ErrorOf([&] { AnimationReader::OpenWebP(webp); }), HasSubstr("cannot be"));
}

TEST_F(DecodersTest, CutAndCorruptFilesDecodeOrThrow) {
    // Wraps an opener into a function from bytes to nothing, the shape that the table below shares
    // with the sound and video decoders.
    const auto animation = [](auto open) {
        return [open](const Bytes& file) {
            const auto reader = open(file);
            // An animation has no end to read up to, so the count is fixed: six reads cover the
            // four frames and two of the next round.
            for (int i = 0; i < 6; ++i) reader->Next();
        };
    };
    const auto video = [](const Bytes& file) {
        for (MediaReader reader({.bytes = file}, {}); reader.Read();) continue;
    };
    const std::pair<Bytes, Callback<void(const Bytes&)>> kinds[] = {
        {MakeGif(), animation(&AnimationReader::OpenGif)},
        {MakeWebP(), animation(&AnimationReader::OpenWebP)},
        {File::ReadAllBytes(MakeTone(folder / "a.mp3", 0.3)), [](const Bytes& file) { AudioData::Decode(file); }},
        {File::ReadAllBytes(MakeColourVideo(folder / "a.mp4")), video}};

    // The seed is fixed and the standard defines this generator's sequence, so the same files are
    // cut and altered at the same places on each run.
    std::minstd_rand random(1);
    for (const auto& [file, decode] : kinds) {
        const auto errorOf = [&](const Bytes& bytes) { return ErrorOf([&] { decode(bytes); }); };
        EXPECT_EQ(errorOf(file), "");
        EXPECT_NE(errorOf({}), "");
        // Forty bytes keep the start of the file, so its kind may still be recognised, but not
        // enough to decode it.
        EXPECT_NE(errorOf({file.begin(), file.begin() + 40}), "");
        for (int round = 0; round < 25; ++round) {
            // The result is ignored here and for the altered copy, since a damaged file may still
            // decode. The test fails only if a decoder crashes, hangs or trips a sanitizer. The
            // remainder lies between 0 and the size less one, so the file is never whole but may
            // be empty.
            errorOf({file.begin(), file.begin() + random() % file.size()});
            Bytes corrupt = file;
            for (int i = 0; i < 4; ++i) corrupt[random() % file.size()] = static_cast<uint8_t>(random());
            errorOf(corrupt);
        }
    }
}

TEST_F(DecodersTest, SoundAtALowRateComesInShortChunksWithNoneLost) {
    // Eight seconds in one packet at 1 kHz, which are 384,000 frames at the mixer's rate.
    const std::string path =
        MakeMedia(folder / "low.mkv", "-f lavfi -i sine=200:r=1000:d=8 -af asetnsamples=n=8000 -c:a pcm_s16le");
    // Asks for the mixer's rate and two channels, though the file is mono at 1 kHz, so the single
    // packet grows 48 times in frames as it is converted.
    MediaReader reader({.url = path}, {MediaKind::Sound, AudioOutput::kSampleRate, 2});
    double end = 0;
    size_t frames = 0;
    while (const auto chunk = reader.Read()) {
        // Each chunk must begin where the one before it ended, to within a millisecond, so a gap
        // or an overlap shows even where the total would still come out right.
        EXPECT_NEAR(chunk->time, end, 1e-3);
        // Samples of the two channels are interleaved, so a frame is two of them.
        const size_t count = chunk->samples.size() / 2;
        // No chunk may hold more than one second, although the packet it comes from holds eight.
        EXPECT_LE(count, AudioOutput::kSampleRate);
        frames += count;
        end = chunk->time + static_cast<double>(count) / AudioOutput::kSampleRate;
    }
    // A thousand frames are about 21 ms at 48 kHz, so the ends of the resampling may differ a
    // little but a missing second fails.
    EXPECT_NEAR(frames, 384000, 1000);
}

TEST_F(DecodersTest, APlaylistCannotOpenOtherFiles) {
    // The file that the playlist names exists and is sound, so the error cannot come from its
    // absence.
    MakeTone(folder / "private.wav", 0.1);
    // FFmpeg can tell such a list by its first line, whatever the file is called, so the `.mp3`
    // name does not keep it from being taken for a playlist.
    const std::string list = folder.Write("list.mp3", "ffconcat version 1.0\nfile private.wav\n");
    EXPECT_NE(ErrorOf([&] { MediaReader({.url = list}, {.kind = MediaKind::Sound}); }), "");
}

TEST_F(DecodersTest, ARefusedFileSaysWhy) {
    // Holds both pictures and sound, so the same recording can be damaged in one track and opened
    // for either.
    const Bytes recorded = File::ReadAllBytes(MakeNumberedVideo(
        folder / "recorded.mkv", "128x64", 2, "-f lavfi -i sine=600:d=2 -c:v libx264 -bf 0 -c:a aac"));
    // The recording's first `size` bytes, or all of them where `size` is 0, with the first `from` after `after`
    // made `to`.
    int variants = 0;
    const auto damaged = [&](size_t size, std::string_view from = {}, std::string_view to = {},
                             std::string_view after = {}) {
        Bytes bytes = recorded;
        if (size > 0) bytes.resize(size);
        if (!from.empty()) {
            const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // An empty `after` is found at 0, so the search then covers the whole file. If `after`
            // is missing, the search starts at `npos` and finds nothing, which the expectation
            // below reports.
            const size_t at = file.find(from, file.find(after));
            EXPECT_NE(at, std::string_view::npos) << from;
            // Writes over the bytes in place. The replacements used below are as long as what they
            // replace, so the sizes and positions recorded elsewhere in the file stay true.
            if (at != std::string_view::npos) std::ranges::copy(to, bytes.begin() + static_cast<ptrdiff_t>(at));
        }
        // A new number for each call: the paths are all collected in the table before the first of
        // the files is read, so a shared name would leave only the last variant.
        const std::string path = folder / fmt::format("damaged{}.mkv", variants++);
        File::WriteAllBytes(path, bytes);
        return path;
    };
    // These have no zero byte and can be plain literals. Replacements that contain one need the
    // `sv` suffix, as a view made from a plain pointer ends at the first zero:
    // `"\x63\xa2\x85\x00\x08"` would shrink to three bytes and change nothing.
    constexpr std::string_view kAac = "A_AAC", kAacConfiguration = "\x63\xa2\x85\x12\x08";
    std::string streams;
    // Maps the one input 33 times, one stream more than the 32 that are allowed.
    for (int i = 0; i < 33; ++i) streams += " -map 0";
    const struct {
        std::string path;
        MediaKind kind;
        // Words that the error must contain, or empty where the file has to play to its end. For
        // the large video, 4096x2160 is 8,847,360 pixels against the 4,147,200 allowed.
        const char* cause;
    } kCases[] = {
        {MakeTone(folder / "a.aiff", 0.1), MediaKind::Sound, "Files of the kind Audio IFF are not played"},
        {MakeColourVideo(folder / "a.flv"), MediaKind::Pictures, "Files of the kind FLV (Flash Video) are not played"},
        {MakeMedia(folder / "many.mkv", "-f lavfi -i sine=d=0.1" + streams), MediaKind::Sound,
         "The file has more than 32 streams"},
        {MakeMedia(folder / "large.mkv", "-f lavfi -i color=red:s=4096x2160:d=0.1 -c:v libx264 -preset ultrafast"),
         MediaKind::Pictures, "The pictures are 4096x2160, larger than the 4147200 pixels that are played"},
        {MakeTone(folder / "a.mkv", 0.1), MediaKind::Pictures, "The file holds no pictures"},
        {folder.Write("a.mp4", "not a video"), MediaKind::Pictures, "The file is damaged, or of a kind that is not"},
        // A recording with its sound, cut short or altered, in words of the host's rather than the libraries'.
        {damaged(40), MediaKind::Pictures, "The file is damaged or cut short"},  // not "End of file"
        {damaged(56), MediaKind::Pictures, "The file is damaged or cut short"},  // "Input/output error"
        // Of a later version of its kind. Not "Not yet implemented in FFmpeg, patches welcome".
        {damaged(0, "\x42\xf7\x81\x01"sv, "\x42\xf7\x81\xff"sv), MediaKind::Pictures,
         "The file uses a feature of its kind that is not played"},
        // The sound's configuration, a private block of five bytes, of a codec of no kind and of no channels: not
        // "Function not implemented" and "Operation not permitted".
        {damaged(0, kAacConfiguration, "\x63\xa2\x85\x00\x08"sv, kAac), MediaKind::Sound,
         "The file is damaged or cut short"},
        {damaged(0, kAacConfiguration, "\x63\xa2\x85\x12\x00"sv, kAac), MediaKind::Sound,
         "The file is damaged or cut short"},
        {damaged(0, kAac, "A_QQQ"), MediaKind::Sound, "The file's sound is of a kind that is not played"},
        {damaged(0, kAac, "A_QQQ"), MediaKind::Pictures, ""},
    };
    // One fragment of its only track declares them.
    const std::string fragments = MakeColourVideo(folder / "fragments.mp4", "-movflags frag_keyframe+empty_moov");
    // Puts the count of 1.3 million into the table of one fragment without adding any samples, so
    // the file stays small and only its claim is large.
    SetInBoxes(fragments, "trun", 8, 1'300'000, 1);
    for (const auto& [path, kind, cause] : kCases) {
        const std::string error = ErrorOf([&] {
            // Sound as a video's is played, from a file held in memory.
            const Bytes file = File::ReadAllBytes(path);
            // `file` is declared outside the loop and so outlives the reader. Reading to the end
            // matters too, as some damage may show only after the file has opened.
            for (MediaReader reader({.bytes = file}, {kind, AudioOutput::kSampleRate, 2}); reader.Read();) continue;
        });
        if (*cause) {
            EXPECT_THAT(error, HasSubstr(cause)) << path;
        } else {
            // Reached by the recording whose sound codec is unknown, opened for its pictures: a
            // track that was not asked for must not stop the one that was.
            EXPECT_EQ(error, "") << path;
        }
    }
    // The total is exact: the 1,300,000 written above and 5 samples counted besides.
    EXPECT_THAT(ErrorOf([&] { MediaReader({.bytes = File::ReadAllBytes(fragments)}, {}); }),
                HasSubstr("The file's tracks declare 1300005 samples"));
}

TEST_F(DecodersTest, AnMP4IsRefusedForTheSamplesItDeclaresWhereverItsTablesLie) {
    // Seven tracks of one sample in one chunk, whose sample counts and chunk say 1.3 million.
    const auto make = [&](const std::string& name) {
        const std::string path = MakeMedia(folder / name,
                                           "-f lavfi -i color=red:s=16x16:r=25:d=0.04 -map 0 -map 0 -map 0 -map 0 "
                                           "-map 0 -map 0 -map 0 -c:v mjpeg -use_editlist 0 -f mov");
        // The sample count and the samples per chunk are changed together, so that the two tables
        // of each track agree with each other. Seven tracks of 1,300,000 make the 9,100,000 that
        // the error names, a sum that no single track reaches.
        SetInBoxes(path, "stsz", 12, 1'300'000, 7);
        SetInBoxes(path, "stsc", 16, 1'300'000, 7);
        return path;
    };
    std::vector<std::string> paths;
    // The demuxer knows a file by its boxes, whatever the first is named.
    paths.push_back(make("first.mp4"));
    // A complete box of 16 bytes: its size as a big-endian number, a made-up type, and eight bytes
    // of content.
    Bytes first = {0, 0, 0, 16, 'a', 'b', 'c', 'd', 0, 0, 0, 0, 0, 0, 0, 0};
    std::ranges::copy(File::ReadAllBytes(paths.back()), std::back_inserter(first));
    File::WriteAllBytes(paths.back(), first);
    // It reads a table inside boxes of other kinds too.
    for (const char* container : {"dinf", "edts", "udta", "abcd"}) {
        paths.push_back(make(fmt::format("in-{}.mp4", container)));
        // Moves the sample counts one level deeper, so a count that looked only where the table
        // usually lies would miss them.
        NestBoxes(paths.back(), "stsz", container);
    }
    for (const std::string& path : paths) {
        EXPECT_THAT(ErrorOf([&] { MediaReader({.url = path}, {}); }), HasSubstr("The file's tracks declare 9100000"))
            << path;
    }
}

TEST_F(DecodersTest, AFragmentedMP4IsCountedToItsLastFragment) {
    // Seven tracks whose one fragment each declares 1.3 million samples of its default size, behind 64 empty boxes.
    std::string hostile = MakeMedia(folder / "late.mp4",
                                    "-f lavfi -i color=red:s=16x16:r=25:d=0.04 -map 0 -map 0 -map 0 -map 0 -map 0 "
                                    "-map 0 -map 0 -c:v mjpeg -movflags frag_keyframe+empty_moov+default_base_moof");
    SetInBoxes(hostile, "trun", 8, 1'300'000, 7);
    Bytes file = File::ReadAllBytes(hostile);
    // A box's type follows its four-byte size, so the box begins four bytes before the word. This
    // is kept as an offset, since an iterator would not survive the insertions below.
    const auto moof = std::ranges::search(file, ToBytes("moof")).begin() - file.begin() - 4;
    // Each box is only its eight-byte header, so 64 of them move the fragment on by 512 bytes. Its
    // sample positions count from the fragment itself, as `default_base_moof` asks, and so still
    // hold.
    for (int i = 0; i < 64; ++i) file.insert(file.begin() + moof, {0, 0, 0, 8, 'f', 'r', 'e', 'e'});
    File::WriteAllBytes(hostile, file);
    {
        const PeakMemory peak;
        // The file has no sound, yet a reader asked for sound must give the same error: the
        // samples are counted before a track is looked for.
        for (const MediaKind kind : {MediaKind::Pictures, MediaKind::Sound}) {
            EXPECT_THAT(ErrorOf([&] { MediaReader({.url = hostile}, {.kind = kind}); }),
                        HasSubstr("The file's tracks declare 9100000 samples"));
        }
        // Even four bytes for each of the 9,100,000 samples would take some 36 MB, so the bound
        // shows that the refusal comes before any table of them is built.
        EXPECT_LT(peak.megabytes(), 30 + PeakMemory::kSanitizerMegabytes);
    }
    // Boxes are looked at up to a number that plays any film, and beyond it the file is refused rather than left
    // partly uncounted.
    for (int i = 0; i < 1 << 14; ++i) file.insert(file.begin() + moof, {0, 0, 0, 8, 'f', 'r', 'e', 'e'});
    // `file` still had the first 64 boxes, so 16,448 empty ones, 131,584 bytes, now lie ahead of
    // the fragment.
    File::WriteAllBytes(hostile, file);
    EXPECT_THAT(ErrorOf([&] { MediaReader({.url = hostile}, {}); }),
                HasSubstr("The file's description and fragments have more boxes than are read"));

    // A long video with sound in 5000 fragments, one at each key frame, and one as made for streaming, play.
    const std::string many = MakeMedia(folder / "many.mp4",
                                       "-f lavfi -i color=blue:s=16x16:r=25:d=200 -f lavfi -i sine=d=200 -c:v mjpeg "
                                       "-c:a aac -movflags frag_keyframe+empty_moov");
    const std::string dash = MakeMedia(folder / "dash.mp4",
                                       "-f lavfi -i color=blue:s=16x16:r=25:d=60 -c:v libx264 -preset ultrafast -g 50 "
                                       "-movflags frag_keyframe+empty_moov+dash");
    // At 25 pictures a second, 200 s give 5000 and 60 s give 1500. The exact counts show that
    // neither file is refused or ends early at the limits on boxes and samples.
    for (const auto& [path, frames] : {std::pair(many, 5000), std::pair(dash, 1500)}) {
        MediaReader reader({.url = path}, {});
        int read = 0;
        while (reader.Read()) ++read;
        EXPECT_EQ(read, frames) << path;
    }
}

TEST_F(DecodersTest, AReaderWhoseLimitCannotBeRaisedSaysSoRatherThanReadOn) {
    // The refusal under test comes from a limit on memory, which a sanitized reader does not have.
    if (PeakMemory::kSanitizerMegabytes > 0) GTEST_SKIP() << "A sanitized reader watches its memory, unlimited";
    const std::string video = MakeColourVideo(folder / "a.mp4");
    int pair[2];
    // `SOCK_SEQPACKET` keeps each message whole, so one `Send` is one `Receive`. Close-on-exec
    // keeps the test's own end out of the reader.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The reader expects its socket as descriptor 3. The copy does not inherit close-on-exec, so
    // it stays open in the new program.
    posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
    // Started with no room to be raised into, as where the system keeps the limit where it was.
    std::string program = ProgramPath("tavlo-reader"), megabytes = "64";
    // The limit it starts with and the most it may be given are both 64, so the 160 asked for
    // below cannot be granted. The array needs writable strings and a null at its end.
    char* arguments[] = {program.data(), megabytes.data(), megabytes.data(), nullptr};
    pid_t pid = 0;
    // `posix_spawn` returns the error number itself, with 0 for success.
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);

    MediaWire::Writer open(MediaWire::Kind::Open);
    // The fields carry no names, so their order and types must be those in which the reader
    // program takes them.
    open.Put(MediaKind::Pictures).Put(0).Put(0).Put(video).Put(std::string());
    ASSERT_TRUE(MediaWire::Send(pair[0], open.bytes()));
    int fd = -1;
    const auto info = MediaWire::Receive(pair[0], fd);
    ASSERT_TRUE(info);
    // The file must open within the first limit, which places the failure below at the request to
    // raise it.
    EXPECT_EQ(MediaWire::Reader(*info).Get<MediaWire::Kind>(), MediaWire::Kind::Info);
    MediaWire::Writer limit(MediaWire::Kind::Limit);
    limit.Put(160);
    ASSERT_TRUE(MediaWire::Send(pair[0], limit.bytes()));
    // Before, it answered as though it had been raised.
    const auto answer = MediaWire::Receive(pair[0], fd);
    ASSERT_TRUE(answer);
    MediaWire::Reader reader(*answer);
    EXPECT_EQ(reader.Get<MediaWire::Kind>(), MediaWire::Kind::Failed);
    EXPECT_EQ(reader.Text(), "The file's reader cannot be given the 160 MB that its pictures need");
    ::close(pair[0]);
    // The test's end of the socket is closed before this wait, so a reader still waiting for a
    // message sees the end of them and can leave. The wait also reaps it.
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
}

// The host budgets what it queues by what a reader says of its file, and divides sound by its channels, so it takes
// neither a file nor a chunk that no reader of that track would give.
TEST(MediaWireTest, TheHostTakesOnlyWhatAReaderOfThatTrackCouldSay) {
    // `sound` leaves frequency and channels open and takes the file's own, while `voice` asks for
    // 16 kHz mono, so the 48 kHz stereo file fits the first and not the second.
    const MediaTrack pictures, sound{.kind = MediaKind::Sound},
        voice{.kind = MediaKind::Sound, .frequency = 16000, .channels = 1};
    const MediaInfo video{.seconds = 10, .width = 1920, .height = 1080, .frameRate = 25, .frameCount = 250};
    const MediaInfo stereo{.seconds = 2700, .frequency = 48000, .channels = 2};
    // Takes the description by value, so each case alters its own copy and differs from a valid
    // one only in what its change names.
    const auto with = [](MediaInfo info, const auto& change) {
        change(info);
        return info;
    };
    EXPECT_TRUE(MediaWire::InfoFits(video, pictures));
    EXPECT_TRUE(MediaWire::InfoFits(stereo, sound));
    EXPECT_TRUE(MediaWire::InfoFits({.frequency = 16000, .channels = 1}, voice));
    // Among these, a length that is not a number needs care: comparisons with it are false, so a
    // check for being too small or too large alone would let it through.
    for (const auto& [info, track] : std::vector<std::pair<MediaInfo, MediaTrack>>{
             {with(video, [](MediaInfo& i) { i.width = -1920; }), pictures},
             {with(video,
                   [](MediaInfo& i) {
                       // 3840x2160 is 8,294,400 pixels, twice the 4,147,200 that are played.
                       i.width = 3840;
                       i.height = 2160;
                   }),
              pictures},
             {with(video,
                   [](MediaInfo& i) {
                       // Only 1,048,576 pixels in all, fewer than in 1920x1080, so the area alone
                       // would not refuse it: the sides have to be checked as well.
                       i.width = 1 << 20;
                       i.height = 1;
                   }),
              pictures},
             {with(video, [](MediaInfo& i) { i.seconds = std::nan(""); }), pictures},
             {with(video, [](MediaInfo& i) { i.frameCount = -1; }), pictures},
             {with(stereo, [](MediaInfo& i) { i.channels = 0; }), sound},
             {with(stereo, [](MediaInfo& i) { i.channels = 64; }), sound},
             {with(stereo, [](MediaInfo& i) { i.frequency = 1 << 30; }), sound},
             {stereo, voice},
         }) {
        EXPECT_FALSE(MediaWire::InfoFits(info, track)) << info.width << "x" << info.height << " " << info.channels;
    }

    EXPECT_TRUE(MediaWire::ChunkFits(video, MediaKind::Pictures, 1920, 1080, 0));
    // The largest chunk allowed: one second of frames and `kMaxChunkFrames` more, times two
    // channels. The same count with one more frame, two samples, is refused below.
    EXPECT_TRUE(MediaWire::ChunkFits(stereo, MediaKind::Sound, 0, 0, 2 * (48000 + MediaReader::kMaxChunkFrames)));
    // Refused for differing from the 1920x1080 that the file declared, although 1920x2160 is
    // itself within the pixels that are played.
    EXPECT_FALSE(MediaWire::ChunkFits(video, MediaKind::Pictures, 1920, 2160, 0));
    EXPECT_FALSE(MediaWire::ChunkFits(video, MediaKind::Pictures, 1920, 1080, 2));
    EXPECT_FALSE(MediaWire::ChunkFits(stereo, MediaKind::Sound, 1920, 1080, 0));
    EXPECT_FALSE(MediaWire::ChunkFits(stereo, MediaKind::Sound, 0, 0, 2 * (48000 + MediaReader::kMaxChunkFrames) + 2));
    // Three samples do not divide into frames of two channels.
    EXPECT_FALSE(MediaWire::ChunkFits(stereo, MediaKind::Sound, 0, 0, 3));
}

TEST(YoutubeLinkTest, KnowsTheServicesFormsOnly) {
    // The id may follow other parameters, the scheme may be absent, and `#`, `?` and `&` each end
    // the id.
    for (const char* link : {"https://www.youtube.com/watch?list=1&v=a-b_1#t=3", "youtu.be/a-b_1?t=2",
                             "http://youtube.com/embed/a-b_1", "https://m.youtube.com/v/a-b_1&hl=en"}) {
        // A link that is not recognised becomes an empty `YoutubeLink`, so it fails the comparison
        // and names itself instead of reading an absent value.
        EXPECT_EQ(YoutubeLink::Parse(link).value_or(YoutubeLink()).videoId, "a-b_1") << link;
    }
    // `notyoutube.com` ends in the name of the service, so the host must match as a whole. The
    // last link has an escaped quote in its id, which refuses the link rather than shortening the
    // id to `a`.
    for (const char* link : {"", "https://example.org/watch?v=a", "https://notyoutube.com/v/a", "https://youtu.be",
                             "https://youtube.com/watch?v=a%22"}) {
        EXPECT_FALSE(YoutubeLink::Parse(link)) << link;
    }
}

}  // namespace
}  // namespace Testing
