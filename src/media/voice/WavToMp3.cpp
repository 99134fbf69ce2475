#include "media/voice/WavToMp3.h"

#include <lame/lame.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace Tavlo::WavToMp3 {

using namespace Morvex;

namespace {

int16_t ToPcm(float sample) {
    return static_cast<int16_t>(Math::TruncateToInt(Math::Clamp(sample, -1.f, 1.f) * 32767));
}

}  // namespace

Bytes ConvertWavToMp3(const AudioClip& clip, int bitRate) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    lame_global_flags* encoder = owner.get();
    const int rate = clip.frequency();
    lame_set_in_samplerate(encoder, rate);
    lame_set_num_channels(encoder, clip.channels());
    lame_set_brate(encoder, bitRate);
    lame_set_bWriteVbrTag(encoder, 0);  // only a file that is rewritten at its end can carry one
    if (lame_init_params(encoder) < 0) throw Error("No MP3 can have {} kbit/s at {} Hz", bitRate, rate);

    Bytes mp3;
    Bytes encoded(rate * 5 / 4 + 64000);  // beyond LAME's worst case for one second
    const auto keep = [&](int length) {
        if (length < 0) throw Error("The MP3 encoder has failed with {}", length);
        mp3.insert(mp3.end(), encoded.begin(), encoded.begin() + length);
    };
    const int room = static_cast<int>(encoded.size());
    std::vector<int16_t> second(rate * clip.channels());
    for (std::span samples = clip.GetData(); samples.size() >= second.size();
         samples = samples.subspan(second.size())) {
        std::ranges::transform(samples.first(second.size()), second.begin(), ToPcm);
        keep(clip.channels() == 1 ? lame_encode_buffer(encoder, second.data(), nullptr, rate, encoded.data(), room)
                                  : lame_encode_buffer_interleaved(encoder, second.data(), rate, encoded.data(), room));
    }
    // The encoder holds back a few frames, and a recording that ends on a whole second has sound in them.
    keep(lame_encode_flush(encoder, encoded.data(), room));
    return mp3;
}

}  // namespace Tavlo::WavToMp3
