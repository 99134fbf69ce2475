#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Morvex {

/// The functions of FFmpeg that we call, for MediaReader.cpp alone. Its libraries bring a hundred others along, which
/// would delay every start, so they are loaded on first use instead of being linked.
class Ffmpeg {
public:
    /// The most that the libraries may take in one allocation, whatever a file declares: a picture at the pixel
    /// cap in 8 bits a channel fits, one of 16 does not.
    static constexpr size_t kMaxAllocation = 32 << 20;

    /// Safe on any thread. Throws when the libraries are not installed.
    static const Ffmpeg& Get();

#define MORVEX_FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    MORVEX_FFMPEG_FUNCTION(avformat_alloc_context);
    MORVEX_FFMPEG_FUNCTION(avformat_open_input);
    MORVEX_FFMPEG_FUNCTION(avformat_find_stream_info);
    MORVEX_FFMPEG_FUNCTION(avformat_close_input);
    MORVEX_FFMPEG_FUNCTION(avio_alloc_context);
    MORVEX_FFMPEG_FUNCTION(avio_context_free);
    MORVEX_FFMPEG_FUNCTION(avio_open2);
    MORVEX_FFMPEG_FUNCTION(avio_closep);
    MORVEX_FFMPEG_FUNCTION(avio_seek);
    MORVEX_FFMPEG_FUNCTION(avio_read);
    MORVEX_FFMPEG_FUNCTION(avio_size);
    MORVEX_FFMPEG_FUNCTION(av_probe_input_buffer2);
    MORVEX_FFMPEG_FUNCTION(av_find_best_stream);
    MORVEX_FFMPEG_FUNCTION(av_guess_frame_rate);
    MORVEX_FFMPEG_FUNCTION(av_read_frame);
    MORVEX_FFMPEG_FUNCTION(av_seek_frame);
    MORVEX_FFMPEG_FUNCTION(av_stream_get_side_data);
    MORVEX_FFMPEG_FUNCTION(avcodec_alloc_context3);
    MORVEX_FFMPEG_FUNCTION(avcodec_parameters_to_context);
    MORVEX_FFMPEG_FUNCTION(avcodec_open2);
    MORVEX_FFMPEG_FUNCTION(avcodec_send_packet);
    MORVEX_FFMPEG_FUNCTION(avcodec_receive_frame);
    MORVEX_FFMPEG_FUNCTION(avcodec_flush_buffers);
    MORVEX_FFMPEG_FUNCTION(avcodec_free_context);
    MORVEX_FFMPEG_FUNCTION(avcodec_default_get_buffer2);
    MORVEX_FFMPEG_FUNCTION(av_buffer_create);
    MORVEX_FFMPEG_FUNCTION(av_buffer_unref);
    MORVEX_FFMPEG_FUNCTION(av_image_get_buffer_size);
    MORVEX_FFMPEG_FUNCTION(av_get_pix_fmt_name);
    MORVEX_FFMPEG_FUNCTION(av_packet_alloc);
    MORVEX_FFMPEG_FUNCTION(av_packet_unref);
    MORVEX_FFMPEG_FUNCTION(av_packet_free);
    MORVEX_FFMPEG_FUNCTION(av_frame_alloc);
    MORVEX_FFMPEG_FUNCTION(av_frame_free);
    MORVEX_FFMPEG_FUNCTION(av_channel_layout_default);
    MORVEX_FFMPEG_FUNCTION(av_display_rotation_get);
    MORVEX_FFMPEG_FUNCTION(av_dict_get);
    MORVEX_FFMPEG_FUNCTION(av_dict_set);
    MORVEX_FFMPEG_FUNCTION(av_dict_set_int);
    MORVEX_FFMPEG_FUNCTION(av_dict_free);
    MORVEX_FFMPEG_FUNCTION(av_malloc);
    MORVEX_FFMPEG_FUNCTION(av_freep);
    MORVEX_FFMPEG_FUNCTION(av_strerror);
    MORVEX_FFMPEG_FUNCTION(av_log_set_level);
    MORVEX_FFMPEG_FUNCTION(av_log_set_callback);
    MORVEX_FFMPEG_FUNCTION(av_max_alloc);
    MORVEX_FFMPEG_FUNCTION(sws_getCachedContext);
    MORVEX_FFMPEG_FUNCTION(sws_getCoefficients);
    MORVEX_FFMPEG_FUNCTION(sws_setColorspaceDetails);
    MORVEX_FFMPEG_FUNCTION(sws_scale);
    MORVEX_FFMPEG_FUNCTION(sws_freeContext);
    MORVEX_FFMPEG_FUNCTION(swr_alloc_set_opts2);
    MORVEX_FFMPEG_FUNCTION(swr_init);
    MORVEX_FFMPEG_FUNCTION(swr_get_out_samples);
    MORVEX_FFMPEG_FUNCTION(swr_convert);
    MORVEX_FFMPEG_FUNCTION(swr_free);
#undef MORVEX_FFMPEG_FUNCTION

private:
    Ffmpeg();
    static void* Find(const char* name);
};

}  // namespace Morvex
