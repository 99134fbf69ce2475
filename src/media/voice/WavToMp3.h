#pragma once

#include "engine/audio/AudioClip.h"

namespace Tavlo::WavToMp3 {

/// The clip's whole seconds as an MP3 of that constant rate, in kbit/s. A last, shorter piece is left out.
Morvex::Bytes ConvertWavToMp3(const Morvex::AudioClip& clip, int bitRate);

}  // namespace Tavlo::WavToMp3
