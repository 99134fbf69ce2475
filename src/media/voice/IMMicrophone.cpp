/*
 * Records one voice message at a time and turns it into Base64 MP3 text. StartRecord replaces the
 * clip, EndRecord fixes how many of its frames count, and StringEndRecord cuts the clip to length
 * and encodes it.
 */
#include "media/voice/IMMicrophone.h"

#include <chrono>
#include <thread>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Base64.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "media/voice/WavToMp3.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kBitRate = 128;

bool WaitForFirstFrame() {
    using namespace std::chrono;
    // Blocks the calling thread, looking every 2 ms for at most about 800 ms, and gives up early
    // if recording stops.
    for (const auto limit = steady_clock::now() + milliseconds(800); Microphone::GetPosition() < 1;) {
        if (!Microphone::IsRecording() || steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(milliseconds(2));
    }
    return true;
}

}  // namespace

IMMicrophone& IMMicrophone::Instance() { return Service<IMMicrophone>(); }

bool IMMicrophone::StartRecord(float maxSeconds) {
    // The earlier clip is destroyed here, so a recording not yet sent is lost even if this start
    // fails.
    ReplaceClip(Microphone::Start(Math::TruncateToInt(maxSeconds), AudioOutput::kSampleRate));
    _recordedFrames = 0;
    m_isStartRecord = m_RecordedClip && WaitForFirstFrame();
    if (!m_isStartRecord) {
        Microphone::End();
        ReplaceClip(nullptr);
    }
    return m_isStartRecord;
}

void IMMicrophone::EndRecord() {
    // A second call changes nothing. StringEndRecord relies on this when the time ran out first
    // and the frame count is already fixed.
    if (!std::exchange(m_isStartRecord, false)) return;
    Microphone::End();
    _recordedFrames = Microphone::GetPosition();
}

void IMMicrophone::CloseRecord() {
    EndRecord();
    _recordedFrames = 0;
}

IMMicrophone::Recording IMMicrophone::StringEndRecord() {
    EndRecord();
    if (!m_RecordedClip) throw Error("There is no recording to send");
    // Only whole seconds are encoded, so one more is kept to bring the last piece up to that.
    const AudioClip& whole = *m_RecordedClip;
    // At 16000 Hz, 40000 recorded frames (2.5 s) become 56000, so the last half second falls
    // within a whole one. The clip's own length is the limit.
    const int frames = std::min(_recordedFrames + whole.frequency(), whole.samples());
    const Ref<AudioClip> kept = AudioClip::Create(whole.name(), frames, whole.channels(), whole.frequency());
    kept->SetData(std::span(whole.GetData()).first(_recordedFrames * whole.channels()), 0);
    // This destroys the clip that `whole` refers to, so only `kept` may be used from here on.
    ReplaceClip(kept);
    const int seconds = (frames + kept->frequency() - 1) / kept->frequency();
    return {Base64::Encode(WavToMp3::ConvertWavToMp3(*kept, kBitRate)), static_cast<float>(seconds)};
}

void IMMicrophone::ReplaceClip(const Ref<AudioClip>& clip) { Destroy(std::exchange(m_RecordedClip, clip)); }

}  // namespace Tavlo
