#include "engine/video/MediaReader.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/base/Error.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/SampleTables.h"

namespace Morvex {
namespace {

constexpr int kMaxPixels = MediaReader::kMaxPixels;
// A picture as the decoder holds it, with its depth and its chroma. One at the pixel cap fits in 8-bit RGBA, or in
// 4:2:0 at 16 bits; in 4:4:4 at 10 bits, two thirds of it do.
constexpr int64_t kMaxPictureBytes = int64_t{kMaxPixels} * 4;
// All the pictures that the decoder holds at once: those it refers to, and those it has not yet given out. This
// bounds how many a stream may refer to: a transparent 1080p video within level 5.1 of H.264 may refer to eleven.
constexpr int64_t kMaxDecoderBytes = 80 << 20;
// Of any kind: only the one that is played is decoded, and the others cost the little that describes them.
constexpr int kMaxStreams = 32;
// Of all tracks together, which their reader indexes at 24 bytes a sample: a film of three hours has fewer.
constexpr int64_t kMaxIndexedSamples = 1 << 20;
constexpr int kMinFrequency = MediaReader::kMinFrequency;
constexpr int kMaxFrequency = MediaReader::kMaxFrequency;
constexpr int kReadSize = 32 << 10;
// In seconds: times closer than this are of one picture, however they were rounded.
constexpr double kSameTime = 1e-4;
// Playlists and the like are left out: they would let a file from outside name other files to open.
constexpr const char* kFormats = "mov,matroska,avi,mpegts,mp3,wav,ogg,flac,aac,gif,png_pipe,jpeg_pipe,image2";
// In microseconds: how much of the file the first look reads when it learns nothing more from the streams that are
// passed over.
constexpr const char* kFirstLook = "1000000";

const Ffmpeg& Av() { return Ffmpeg::Get(); }

/// Where the refusals of the libraries on this thread are noted in words, while a reader listens. Pictures are refused
/// by the reader's own decoder alone, as the first look gives others no room for them.
struct Listener {
    std::string* refusal = nullptr;
    const AVCodecContext* decoder = nullptr;
};
thread_local Listener tListener;

/// The object that a message of the libraries is about: the context of a helper is its parent.
const void* SubjectOf(const void* context) {
    const AVClass* type = context ? *static_cast<const AVClass* const*>(context) : nullptr;
    if (!type || type->parent_log_context_offset == 0) return context;
    return *reinterpret_cast<const void* const*>(static_cast<const uint8_t*>(context) +
                                                 type->parent_log_context_offset);
}

void NoteRefusal(void* context, int level, const char* format, va_list arguments) {
    std::string* refusal = tListener.refusal;
    if (!refusal || !refusal->empty() || level > AV_LOG_ERROR || !format) return;
    const std::string_view text = format;
    if (text.starts_with("Format not on whitelist")) {
        const AVInputFormat* kind = static_cast<const AVFormatContext*>(context)->iformat;
        *refusal = fmt::format("Files of the kind {} are not played", kind && kind->long_name ? kind->long_name : "");
    } else if (text.starts_with("Number of streams exceeds")) {
        *refusal = fmt::format("The file has more than {} streams", kMaxStreams);
    } else if (text.starts_with("Picture size %ux%u exceeds") && tListener.decoder &&
               SubjectOf(context) == tListener.decoder) {
        va_list copy;
        va_copy(copy, arguments);
        const unsigned width = va_arg(copy, unsigned), height = va_arg(copy, unsigned);
        va_end(copy);
        *refusal =
            fmt::format("The pictures are {}x{}, larger than the {} pixels that are played", width, height, kMaxPixels);
    }
}

/// While it lives, what the libraries refuse on this thread is noted in `refusal`.
class Listening {
public:
    explicit Listening(std::string& refusal, const AVCodecContext* decoder = nullptr)
        : _outer(std::exchange(tListener, {&refusal, decoder})) {}
    ~Listening() { tListener = _outer; }
    Listening(const Listening&) = delete;

private:
    Listener _outer;
};

/// What a failure of the libraries means to whoever chose the file. Those that come of the file's bytes are said as
/// such; others, as a file that is missing, a server's answer or memory that ran out, keep the libraries' words.
std::string InWords(int result) {
    switch (result) {
        case AVERROR_EOF:
        case AVERROR_INVALIDDATA:
        case AVERROR(EIO):
        case AVERROR(EAGAIN):
        case AVERROR(EPERM):
        case AVERROR(EINVAL):
        case AVERROR(ENOSYS): return "The file is damaged or cut short";
        case AVERROR_PATCHWELCOME: return "The file uses a feature of its kind that is not played";
        default: {
            char text[AV_ERROR_MAX_STRING_SIZE] = "";
            Av().av_strerror(result, text, sizeof text);
            return text;
        }
    }
}

/// Throws the refusal in words when there is one, else what the library's failure means.
int Check(int result, const std::string& refusal = {}) {
    if (result >= 0) return result;
    if (!refusal.empty()) throw Error("{}", refusal);
    throw Error("{}", InWords(result));
}

int64_t Megabytes(int64_t bytes) { return (bytes + 500'000) / 1'000'000; }

bool IsRemote(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

void CheckFrequency(int frequency) {
    if (frequency < kMinFrequency || frequency > kMaxFrequency) {
        throw Error("No sound can have a rate of {} Hz", frequency);
    }
}

/// In seconds from `start`, where the stream's times begin; 0 when the file does not tell. The file's own length is
/// that of its longest stream, which may be its subtitles or its sound, so the played stream's is taken where the
/// file gives one.
double LengthOf(const AVFormatContext& format, const AVStream& stream, int64_t start) {
    const double begins = static_cast<double>(start) * av_q2d(stream.time_base);
    const double fileStart = format.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(format.start_time);
    const double whole = format.duration > 0
                             ? std::max((fileStart + static_cast<double>(format.duration)) / AV_TIME_BASE - begins, 0.0)
                             : 0;
    double length = stream.duration > 0 ? static_cast<double>(stream.duration) * av_q2d(stream.time_base) : 0;
    // Matroska gives where a track ends only among its tags, as hours, minutes and seconds.
    if (const AVDictionaryEntry* tag = Av().av_dict_get(stream.metadata, "DURATION", nullptr, AV_DICT_MATCH_CASE)) {
        unsigned hours = 0, minutes = 0;
        double seconds = 0;
        if (std::sscanf(tag->value, "%u:%u:%lf", &hours, &minutes, &seconds) == 3 && std::isfinite(seconds)) {
            length = hours * 3600.0 + minutes * 60.0 + seconds - begins;
        }
    }
    return length > 0 && (whole == 0 || length < whole) ? length : whole;
}

/// What each stream's decoder is opened with in the first look at the file. It decodes no pictures, which may be
/// large and many; the reader's own decoder does, within its budget.
struct FirstLookOptions {
    explicit FirstLookOptions(unsigned streams) : each(streams) {
        for (AVDictionary*& options : each) Av().av_dict_set_int(&options, "max_pixels", 1, 0);
    }
    ~FirstLookOptions() {
        for (AVDictionary*& options : each) Av().av_dict_free(&options);
    }
    FirstLookOptions(const FirstLookOptions&) = delete;

    std::vector<AVDictionary*> each;
};

/// The quarter turns clockwise that show the stream's pictures upright, as a phone that records them held on its side
/// says in the stream's matrix or its tags. A matrix that turns by other angles, or mirrors, is not followed.
int TurnsOf(const AVStream& stream) {
    double clockwise = 0;
    size_t size = 0;
    const uint8_t* matrix = Av().av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (matrix && size >= 9 * sizeof(int32_t)) {
        int32_t entries[9];
        std::memcpy(entries, matrix, sizeof entries);
        clockwise = -Av().av_display_rotation_get(entries);
        if (!std::isfinite(clockwise)) return 0;
    } else if (const AVDictionaryEntry* tag = Av().av_dict_get(stream.metadata, "rotate", nullptr, 0)) {
        if (std::sscanf(tag->value, "%lf", &clockwise) != 1 || !std::isfinite(clockwise)) return 0;
    }
    const double quarters = std::round(clockwise / 90);
    if (std::abs(clockwise - quarters * 90) > 1) return 0;
    return static_cast<int>((static_cast<int64_t>(quarters) % 4 + 4) % 4);
}

}  // namespace

/// The open file.
struct MediaReader::Input {
    ~Input() {
        Av().avformat_close_input(&format);
        Av().avio_closep(&file);
        if (memory) Av().av_freep(&memory->buffer);
        Av().avio_context_free(&memory);
    }

    int Open(const MediaSource& source, const std::string& caFile) {
        Av().avformat_close_input(&format);
        format = Av().avformat_alloc_context();
        format->interrupt_callback = {
            [](void* self) -> int { return static_cast<Input*>(self)->stop.stop_requested(); }, this};
        std::string url = source.url;
        const auto connection = [&] {
            AVDictionary* options = nullptr;
            Av().av_dict_set(&options, "protocol_whitelist", IsRemote(url) ? "http,https,tcp,tls" : "file", 0);
            Av().av_dict_set(&options, "rw_timeout", "30000000", 0);  // microseconds
            Av().av_dict_set(&options, "tls_verify", "1", 0);
            if (!caFile.empty()) Av().av_dict_set(&options, "ca_file", caFile.c_str(), 0);
            return options;
        };
        if (!url.empty() && !IsRemote(url)) {
            url = "file:" + url.substr(url.starts_with("file://") ? std::strlen("file://") : 0);
        }
        const auto openFile = [&] {
            Av().avio_closep(&file);
            AVDictionary* options = connection();
            const int opened =
                Av().avio_open2(&file, url.c_str(), AVIO_FLAG_READ, &format->interrupt_callback, &options);
            Av().av_dict_free(&options);
            format->pb = file;
            return opened;
        };
        if (url.empty()) {
            bytes = source.bytes;
            format->pb = memory = Av().avio_alloc_context(static_cast<uint8_t*>(Av().av_malloc(kReadSize)), kReadSize,
                                                          0, this, &ReadMemory, nullptr, &SeekMemory);
        } else if (const int opened = openFile(); opened < 0) {
            return opened;
        }
        format->flags |= AVFMT_FLAG_CUSTOM_IO;  // closed here, not by the library
        // Known by its contents, as the library knows it: an MP4 may begin with a box of any name.
        const AVInputFormat* kind = nullptr;
        if (const int probed = Av().av_probe_input_buffer2(format->pb, &kind, url.c_str(), nullptr, 0, 0); probed < 0) {
            return probed;
        }
        if (std::string_view(kind->name).starts_with("mov,")) {
            if (const int checked = CheckSampleTables(format->pb); checked < 0) return checked;
        }
        // A server that cannot seek is asked again from the start.
        if (Av().avio_seek(format->pb, 0, SEEK_SET) < 0) {
            if (const int opened = openFile(); opened < 0) return opened;
        }

        AVDictionary* options = connection();
        Av().av_dict_set(&options, "format_whitelist", kFormats, 0);
        Av().av_dict_set_int(&options, "max_streams", kMaxStreams, 0);
        Av().av_dict_set(&options, "analyzeduration", kFirstLook, 0);
        const int result = Av().avformat_open_input(&format, url.c_str(), kind, &options);
        Av().av_dict_free(&options);
        return result;
    }

    /// Refuses a file whose tracks declare more samples than are indexed, before its reader indexes them.
    int CheckSampleTables(AVIOContext* io) {
        const ReadAt readAt = [io](int64_t offset, std::span<uint8_t> bytes) -> size_t {
            if (Av().avio_seek(io, offset, SEEK_SET) < 0) return 0;
            return static_cast<size_t>(std::max(Av().avio_read(io, bytes.data(), static_cast<int>(bytes.size())), 0));
        };
        const std::optional<int64_t> samples = DeclaredSamples(readAt, Av().avio_size(io));
        if (samples == std::numeric_limits<int64_t>::max()) {
            refusal = "The file's description and fragments have more boxes than are read";
            return AVERROR(ENOMEM);
        }
        if (samples > kMaxIndexedSamples) {
            refusal = fmt::format("The file's tracks declare {} samples, more than the {} that are read", *samples,
                                  kMaxIndexedSamples);
            return AVERROR(ENOMEM);
        }
        return 0;
    }

    static int ReadMemory(void* self, uint8_t* buffer, int size) {
        Input& input = *static_cast<Input*>(self);
        const size_t count = std::min<size_t>(size, input.bytes.size() - input.position);
        if (count == 0) return AVERROR_EOF;
        std::memcpy(buffer, input.bytes.data() + input.position, count);
        input.position += count;
        return static_cast<int>(count);
    }

    static int64_t SeekMemory(void* self, int64_t offset, int whence) {
        Input& input = *static_cast<Input*>(self);
        const int64_t size = std::ssize(input.bytes);
        if (whence & AVSEEK_SIZE) return size;
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
        input.position = std::min(offset, size);
        return offset;
    }

    AVFormatContext* format = nullptr;
    AVIOContext* memory = nullptr;
    AVIOContext* file = nullptr;
    ByteSpan bytes;
    size_t position = 0;
    std::stop_token stop;
    // Why the libraries refused the file, in words, when they said so.
    std::string refusal;
};

/// The chosen track's codec and converters.
struct MediaReader::Decoder {
    ~Decoder() {
        Av().swr_free(&resampler);
        Av().sws_freeContext(scaler);
        Av().av_frame_free(&frame);
        Av().av_packet_free(&packet);
        Av().avcodec_free_context(&codec);
    }

    /// The codec's way to get a picture: the library's own, within the picture cap and the decoder's budget.
    static int GetPicture(AVCodecContext* codec, AVFrame* frame, int flags);

    AVStream* stream = nullptr;
    // Where the stream's times begin, fixed as it opens: the library may learn a start only further on, when the
    // first look decoded too little to fill in the times of what it read, and the times given out must not move.
    int64_t start = 0;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = Av().av_packet_alloc();
    AVFrame* frame = Av().av_frame_alloc();
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    std::tuple<int, int, int> resampledFormat;
    // The converter still holds sound of the frame, which is to come from that time on.
    bool holdsMore = false;
    double moreTime = 0;
    // The frame holds a picture that Read has yet to give.
    bool hasFrame = false;
    // The size that pictures are decoded at, and the quarter turns clockwise by which they are shown upright.
    int decodedWidth = 0, decodedHeight = 0;
    int turns = 0;
    Bytes scaled;
    // Of the pictures that the codec holds; they are all given back while it is freed.
    std::atomic<int64_t> heldBytes = 0;
    std::string* refusal = nullptr;
};

int MediaReader::Decoder::GetPicture(AVCodecContext* codec, AVFrame* frame, int flags) {
    Decoder& decoder = *static_cast<Decoder*>(codec->opaque);
    const auto format = static_cast<AVPixelFormat>(frame->format);
    const int64_t bytes = Av().av_image_get_buffer_size(format, frame->width, frame->height, 1);
    const auto refuse = [&](std::string why) {
        if (decoder.refusal->empty()) *decoder.refusal = std::move(why);
        return AVERROR(ENOMEM);
    };
    if (bytes < 0) return static_cast<int>(bytes);
    if (bytes > kMaxPictureBytes) {
        const char* name = Av().av_get_pix_fmt_name(format);
        return refuse(fmt::format("The pictures take {} MB each, in {} at {}x{}, more than the {} MB that are played",
                                  Megabytes(bytes), name ? name : "?", frame->width, frame->height,
                                  Megabytes(kMaxPictureBytes)));
    }
    if (decoder.heldBytes + bytes > kMaxDecoderBytes) {
        return refuse(fmt::format("The video refers to more pictures than the {} MB that its decoder may hold",
                                  Megabytes(kMaxDecoderBytes)));
    }
    if (const int result = Av().avcodec_default_get_buffer2(codec, frame, flags); result < 0) return result;

    // The first plane's buffer stands for the picture: it is given back when the codec lets go of all of it.
    struct Held {
        AVBufferRef* buffer;
        std::atomic<int64_t>& count;
        int64_t bytes;
    };
    AVBufferRef*& first = frame->buf[0];
    const auto giveBack = [](void* opaque, uint8_t*) {
        const std::unique_ptr<Held> held(static_cast<Held*>(opaque));
        held->count -= held->bytes;
        Av().av_buffer_unref(&held->buffer);
    };
    auto held = std::make_unique<Held>(Held{first, decoder.heldBytes, bytes});
    AVBufferRef* counted = Av().av_buffer_create(first->data, static_cast<int>(first->size), giveBack, held.get(), 0);
    if (!counted) return AVERROR(ENOMEM);
    held.release();
    first = counted;
    decoder.heldBytes += bytes;
    return 0;
}

MediaReader::MediaReader(const MediaSource& source, MediaTrack track, std::stop_token stop)
    : _kind(track.kind), _isRemote(IsRemote(source.url)) {
    // A missing library is reported here, and not by a destructor.
    [[maybe_unused]] static const bool listens = (Av().av_log_set_callback(&NoteRefusal), true);
    _input = std::make_unique<Input>();
    _input->stop = std::move(stop);
    const std::string& refusal = _input->refusal;
    int opened = 0;
    {
        const Listening listening(_input->refusal);
        opened = _input->Open(source, "");
        // FFmpeg trusts either the system's certificates or those of one file.
        if (opened < 0 && refusal.empty() && IsRemote(source.url) && !source.caFile.empty()) {
            opened = _input->Open(source, source.caFile);
        }
    }
    if (refusal.empty() && (opened == AVERROR_INVALIDDATA || opened == AVERROR(EINVAL))) {
        throw Error("The file is damaged, or of a kind that is not played");
    }
    Check(opened, refusal);
    AVFormatContext* format = _input->format;

    // Only the stream that is played is looked at and read. When the file names none yet, the first look finds it.
    const AVMediaType type = _kind == MediaKind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    const AVCodec* codec = nullptr;
    const int chosen = Av().av_find_best_stream(format, type, -1, -1, &codec, 0);
    const auto passOver = [&](int index) {
        for (AVStream* other : std::span(format->streams, format->nb_streams)) {
            if (other->index != index) other->discard = AVDISCARD_ALL;
        }
    };
    if (chosen >= 0) passOver(chosen);
    // The first look forgets the size that a stream declares when it gives its decoder no room for pictures.
    const AVCodecParameters* declared = chosen >= 0 ? format->streams[chosen]->codecpar : nullptr;
    const std::pair declaredSize = declared ? std::pair(declared->width, declared->height) : std::pair(0, 0);
    FirstLookOptions probing(format->nb_streams);
    Check(Av().avformat_find_stream_info(format, probing.each.data()));

    const int index = chosen >= 0 ? chosen : Av().av_find_best_stream(format, type, -1, -1, &codec, 0);
    const char* what = _kind == MediaKind::Sound ? "sound is" : "pictures are";
    if (index == AVERROR_DECODER_NOT_FOUND) throw Error("The file's {} of a kind that is not played", what);
    if (index < 0) throw Error("The file holds no {}", _kind == MediaKind::Sound ? "sound" : "pictures");
    // A sound passed over in the first look may still lack its rate and channels, as in MPEG-TS, which names its
    // streams before it describes them: its own reader looks at it.
    _info.hasSound = std::ranges::any_of(std::span(format->streams, format->nb_streams), [](const AVStream* other) {
        return other->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && other->codecpar->codec_id != AV_CODEC_ID_NONE;
    });
    passOver(index);

    _decoder = std::make_unique<Decoder>();
    _decoder->refusal = &_input->refusal;
    AVStream* stream = _decoder->stream = format->streams[index];
    AVCodecContext* context = _decoder->codec = Av().avcodec_alloc_context3(codec);
    Check(Av().avcodec_parameters_to_context(context, stream->codecpar));
    context->pkt_timebase = stream->time_base;
    context->max_pixels = kMaxPixels;
    if (context->width == 0 && context->height == 0) std::tie(context->width, context->height) = declaredSize;
    // Each further thread would hold pictures of its own.
    context->thread_count = 1;
    if (_kind == MediaKind::Pictures) {
        context->opaque = _decoder.get();
        context->get_buffer2 = &Decoder::GetPicture;
    }
    {
        const Listening listening(_input->refusal, context);
        Check(Av().avcodec_open2(context, codec, nullptr), refusal);
    }

    const auto tag = [&](const char* key) {
        const AVDictionaryEntry* entry = Av().av_dict_get(format->metadata, key, nullptr, 0);
        return entry ? entry->value : "";
    };
    _info.title = tag("title");
    _info.artist = tag("artist");
    _info.album = tag("album");
    _info.date = tag("date");
    const bool knowsStart = stream->start_time != AV_NOPTS_VALUE;
    if (knowsStart) _decoder->start = stream->start_time;
    const auto measure = [&] {
        _info.seconds = LengthOf(*format, *stream, _decoder->start);
        _info.canSeek = _info.seconds > 0 && format->pb && (format->pb->seekable & AVIO_SEEKABLE_NORMAL);
    };
    if (_kind == MediaKind::Sound) {
        measure();
        CheckFrequency(context->sample_rate);
        if (track.frequency > 0) CheckFrequency(track.frequency);
        _info.frequency = track.frequency > 0 ? track.frequency : context->sample_rate;
        _info.channels = track.channels > 0 ? track.channels : std::min(context->ch_layout.nb_channels, 2);
        if (_info.frequency < 1 || _info.channels < 1) throw Error("The sound has no format");
        return;
    }
    // The first look decoded none, so the first picture tells the size.
    _decoder->hasFrame = DecodeFrame();
    if (!_decoder->hasFrame) throw Error("{}", refusal.empty() ? "The file holds no pictures" : refusal);
    // A stream that the first look could not time, as H.264 in Matroska whose pictures it did not decode, begins
    // with its first picture.
    if (const int64_t first = _decoder->frame->best_effort_timestamp; !knowsStart && first != AV_NOPTS_VALUE) {
        _decoder->start = first;
    }
    measure();
    _decoder->decodedWidth = _decoder->frame->width;
    _decoder->decodedHeight = _decoder->frame->height;
    _decoder->turns = TurnsOf(*stream);
    const bool across = _decoder->turns % 2 == 1;
    _info.width = across ? _decoder->decodedHeight : _decoder->decodedWidth;
    _info.height = across ? _decoder->decodedWidth : _decoder->decodedHeight;
    const AVRational rate = Av().av_guess_frame_rate(format, stream, nullptr);
    _info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25;
    _info.frameCount = stream->nb_frames > 0 ? stream->nb_frames : std::llround(_info.seconds * _info.frameRate);
}

MediaReader::~MediaReader() = default;

bool MediaReader::DecodeFrame(double until) {
    Decoder& decoder = *_decoder;
    const Listening listening(_input->refusal, decoder.codec);
    while (!_input->stop.stop_requested()) {
        const int received = Av().avcodec_receive_frame(decoder.codec, decoder.frame);
        if (received >= 0) return true;
        if (received == AVERROR_EOF) return false;

        const int read = Av().av_read_frame(_input->format, decoder.packet);
        if (read == AVERROR_EOF || read == AVERROR_INVALIDDATA) {
            // Asks for the frames that the codec has held back; it refuses when it has been asked before.
            if (Av().avcodec_send_packet(decoder.codec, nullptr) < 0) return false;
            continue;
        }
        Check(read);
        bool isPast = false;
        if (const AVPacket& packet = *decoder.packet; packet.stream_index == decoder.stream->index) {
            Av().avcodec_send_packet(decoder.codec, decoder.packet);
            const int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
            isPast = stamp != AV_NOPTS_VALUE &&
                     static_cast<double>(stamp - decoder.start) * av_q2d(decoder.stream->time_base) > until;
        }
        Av().av_packet_unref(decoder.packet);
        // Damaged stretches are passed over, but a refusal ends the file.
        if (!_input->refusal.empty()) throw Error("{}", _input->refusal);
        if (isPast) return false;
    }
    return false;
}

double MediaReader::FrameTime() const {
    const int64_t stamp = _decoder->frame->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) return _nextTime;
    return static_cast<double>(stamp - _decoder->start) * av_q2d(_decoder->stream->time_base);
}

std::optional<MediaChunk> MediaReader::Read() {
    if (_decoder->holdsMore) {
        const double time = _decoder->moreTime;
        if (std::vector<float> samples = ConvertSound(time, false); !samples.empty()) {
            return MediaChunk{.time = time, .samples = std::move(samples)};
        }
    }
    while (std::exchange(_decoder->hasFrame, false) || DecodeFrame()) {
        const AVFrame& frame = *_decoder->frame;
        const double time = FrameTime();
        const double duration = _kind == MediaKind::Sound
                                    ? static_cast<double>(frame.nb_samples) / std::max(frame.sample_rate, 1)
                                    : 1 / _info.frameRate;
        _nextTime = time + duration;
        if (_skipUntil > 0 && time + duration / 2 < _skipUntil) continue;
        if (_kind == MediaKind::Sound) return MediaChunk{.time = time, .samples = ConvertSound(time, true)};
        // Where pictures follow at no one rate, only their times tell how many come before one.
        int64_t number = std::llround(time * _info.frameRate);
        if (_pictureTimes && !_pictureTimes->empty()) {
            const auto at = std::ranges::lower_bound(*_pictureTimes, time - kSameTime);
            number = std::min(at - _pictureTimes->begin(), std::ssize(*_pictureTimes) - 1);
        } else if (_nextFrame) {
            number = (*_nextFrame)++;
        }
        return MediaChunk{.time = time, .picture = ConvertPicture(), .frame = number};
    }
    return std::nullopt;
}

void MediaReader::Seek(double seconds) {
    _skipUntil = seconds;
    // From the start, as a video that loops goes back, the pictures are counted as they come.
    const bool fromStart = !(seconds > 0) && _info.canSeek;
    _nextFrame = fromStart ? std::optional<int64_t>(0) : std::nullopt;
    if (!_info.canSeek) return;
    if (_kind == MediaKind::Pictures && !fromStart) IndexPictures();
    // A file may not say where its key pictures lie, as MPEG-TS, so that a seek lands where the decoder can show
    // nothing before the next, which may be at the end. Pictures are then sought from further back until one comes
    // at or before the time asked, and from the start at last.
    const double halfPicture = 0.5 / _info.frameRate;
    // Within the file, so that going back reaches its start.
    const double sought = std::clamp(std::isnan(seconds) ? 0 : seconds, 0.0, _info.seconds);
    for (double back = 0;; back = std::max(2 * back, 1.0)) {
        const double from = std::max(sought - back, 0.0);
        const double ticks = std::min(from / av_q2d(_decoder->stream->time_base), 1e15);
        Check(Av().av_seek_frame(_input->format, _decoder->stream->index, _decoder->start + std::llround(ticks),
                                 AVSEEK_FLAG_BACKWARD));
        Av().avcodec_flush_buffers(_decoder->codec);
        _decoder->holdsMore = _decoder->hasFrame = false;
        _nextTime = from;
        if (_kind == MediaKind::Sound) return;
        // The decoder holds back a few pictures to put them in order, so the file is read a little past the time.
        constexpr double kReorder = 1;
        _decoder->hasFrame = DecodeFrame(from == 0 ? std::numeric_limits<double>::infinity() : sought + kReorder);
        if (from == 0 || (_decoder->hasFrame && FrameTime() <= sought + halfPicture)) return;
    }
}

void MediaReader::SeekFrame(int64_t frame) {
    frame = std::max<int64_t>(frame, 0);
    if (_info.canSeek) IndexPictures();
    if (!_pictureTimes || _pictureTimes->empty()) return Seek(static_cast<double>(frame) / _info.frameRate);
    // Half a picture on, so that pictures that follow closer than that are passed over up to that one alone.
    const double time = (*_pictureTimes)[std::min<size_t>(frame, _pictureTimes->size() - 1)];
    Seek(time + 0.5 / _info.frameRate);
}

void MediaReader::IndexPictures() {
    if (_pictureTimes || _kind != MediaKind::Pictures) return;
    _pictureTimes.emplace();
    // A server's file would be fetched whole: its pictures are taken to follow at the frame rate.
    if (_isRemote) return;
    Decoder& decoder = *_decoder;
    if (Av().av_seek_frame(_input->format, decoder.stream->index, decoder.start, AVSEEK_FLAG_BACKWARD) < 0) return;
    std::vector<double>& times = *_pictureTimes;
    // Only the pictures' packets are read, as the other streams are passed over, and none is decoded. A damaged
    // stretch ends the index where it begins; the seek that follows starts the decoder again.
    while (!_input->stop.stop_requested() && Av().av_read_frame(_input->format, decoder.packet) >= 0) {
        const AVPacket& packet = *decoder.packet;
        const int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
        if (packet.stream_index == decoder.stream->index && stamp != AV_NOPTS_VALUE) {
            times.push_back(static_cast<double>(stamp - decoder.start) * av_q2d(decoder.stream->time_base));
        }
        Av().av_packet_unref(decoder.packet);
        if (std::ssize(times) > kMaxIndexedSamples) {
            times.clear();
            break;
        }
    }
    std::ranges::sort(times);
}

Picture MediaReader::ConvertPicture() {
    const AVFrame& frame = *_decoder->frame;
    SwsContext*& scaler = _decoder->scaler;
    const int width = _decoder->decodedWidth, height = _decoder->decodedHeight;
    scaler = Av().sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                       width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) throw Error("The video's pixels cannot be converted");
    const int* colours = Av().sws_getCoefficients(frame.colorspace);
    Av().sws_setColorspaceDetails(scaler, colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0, 1 << 16,
                                  1 << 16);

    // The scaler writes whole vectors, so it gets padded rows of its own.
    const int rowSize = width * 4, stride = FFALIGN(rowSize, 64) + 64;
    _decoder->scaled.resize(static_cast<size_t>(stride) * (height + 1));
    uint8_t* const planes[4] = {_decoder->scaled.data()};
    const int strides[4] = {stride};
    Check(Av().sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides));

    // The picture's rows run from the bottom up, the scaler's from the top down.
    Picture picture(_info.width, _info.height);
    if (_decoder->turns == 0) {
        for (int y = 0; y < height; ++y) {
            std::memcpy(&picture.at(0, height - 1 - y), planes[0] + static_cast<size_t>(y) * stride, rowSize);
        }
        return picture;
    }
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Color32*>(planes[0] + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Where the pixel lies once turned, from the top left.
            const auto [shownX, shownY] = _decoder->turns == 1   ? std::pair(height - 1 - y, x)
                                          : _decoder->turns == 2 ? std::pair(width - 1 - x, height - 1 - y)
                                                                 : std::pair(y, width - 1 - x);
            picture.at(shownX, picture.height - 1 - shownY) = row[x];
        }
    }
    return picture;
}

std::vector<float> MediaReader::ConvertSound(double time, bool isNewFrame) {
    AVFrame& frame = *_decoder->frame;
    SwrContext*& resampler = _decoder->resampler;
    // The format may change in the middle of a file.
    const std::tuple format(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    if (isNewFrame && (!resampler || format != _decoder->resampledFormat)) {
        CheckFrequency(frame.sample_rate);
        AVChannelLayout layout{};
        Av().av_channel_layout_default(&layout, _info.channels);
        Check(Av().swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_FLT, _info.frequency, &frame.ch_layout,
                                       static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
        Check(Av().swr_init(resampler));
        _decoder->resampledFormat = format;
    }
    // What does not fit stays in the converter for the next chunk.
    const int given = isNewFrame ? frame.nb_samples : 0;
    const int room = std::min(Check(Av().swr_get_out_samples(resampler, given)), kMaxChunkFrames);
    std::vector<float> samples(static_cast<size_t>(room) * _info.channels);
    auto* output = reinterpret_cast<uint8_t*>(samples.data());
    const auto** input = const_cast<const uint8_t**>(frame.extended_data);
    const int converted = Check(Av().swr_convert(resampler, &output, room, input, given));
    _decoder->holdsMore = converted == kMaxChunkFrames;
    _decoder->moreTime = time + static_cast<double>(converted) / _info.frequency;
    samples.resize(static_cast<size_t>(converted) * _info.channels);
    return samples;
}

}  // namespace Morvex
