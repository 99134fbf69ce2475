#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace Tavlo {

/// The recorder of voice messages. It owns the clip of the last recording.
class IMMicrophone {
public:
    struct Recording {
        std::string base64Mp3;
        float duration;  // whole seconds
    };

    static IMMicrophone& Instance();

    /// Waits for the first sound to arrive; false when none does within a second.
    bool StartRecord(float maxSeconds);
    /// What was recorded can still be sent.
    void EndRecord();
    /// What was recorded is given up.
    void CloseRecord();
    /// Ends the recording and encodes it. Throws when there is none.
    Recording StringEndRecord();

private:
    void ReplaceClip(const Morvex::Ref<Morvex::AudioClip>& clip);

    Morvex::Ref<Morvex::AudioClip> m_RecordedClip;
    bool m_isStartRecord = false;
    int _recordedFrames = 0;
};

}  // namespace Tavlo
