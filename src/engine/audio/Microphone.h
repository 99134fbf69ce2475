#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

/// The default microphone: the capture device, or the sound file of the setting "Microphone". The file is heard from
/// its start in each recording, at the pace of the frames, and is followed by silence; it is read while it is heard.
namespace Morvex::Microphone {

std::vector<std::string> devices();

/// Ends a running recording and begins to fill a new mono clip, which the caller owns. The recording ends by itself
/// when the clip is full. None when there is no microphone to open.
Ref<AudioClip> Start(int lengthSeconds, int frequency);
void End();
/// True until the recording ends, is ended, or its file cannot be read on.
bool IsRecording();
/// The frames in the clip of the last recording, also after it has ended.
int GetPosition();

}  // namespace Morvex::Microphone
