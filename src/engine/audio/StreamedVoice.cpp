#include "engine/audio/StreamedVoice.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/video/MediaFeed.h"

namespace Morvex {
namespace {

using Clock = std::chrono::steady_clock;

// In seconds of the clip: how far ahead it is queued, and below how much a frame waits for more.
constexpr double kLead = 2;
constexpr double kLow = 0.25;
// How long a frame waits: the first sound after a start or seek is worth a longer wait.
constexpr auto kWait = std::chrono::milliseconds(50);
constexpr auto kFirstWait = std::chrono::milliseconds(500);

}  // namespace

StreamedVoice::StreamedVoice(const AudioClip& clip)
    : _name(clip.name()),
      _channels(clip.channels()),
      _frequency(clip.frequency()),
      _length(clip.length()),
      _frames(clip.samples()),
      _pathHolder(clip.pathHolder()),
      _room(clip.room()) {
    // A mixer without room for the voice has it ended at once.
    _over = Voice::HasEnded();
    if (!_over) {
        const MediaTrack track{MediaKind::Sound, _frequency, _channels};
        _feed = clip.path().empty() ? std::make_unique<MediaFeed>(clip.file(), track, _room)
                                    : std::make_unique<MediaFeed>(clip.path(), track, _room);
    }
}

StreamedVoice::~StreamedVoice() {
    // A clip that has played holds nothing of the budget until it plays again, when its reader draws on it anew.
    if (_room) _room->Reserve(0);
}

void StreamedVoice::Apply(const VoiceSettings& settings) {
    // The start of the next time round may be queued already. A loop turned off ends where this time round does, so
    // what follows is read again from where it is heard.
    if (_loop && !settings.loop && _wrapped) SetTime(time());
    _loop = settings.loop;
    Feed();
    VoiceSettings once = settings;
    once.loop = false;  // the mixer would loop only what is queued
    Voice::Apply(once);
}

bool StreamedVoice::HasEnded() const {
    return Voice::HasEnded() && (_over || ((_readToEnd || _feed->HasEnded()) && !_loop));
}

float StreamedVoice::time() const {
    // Before the first sound, and while the voice has run dry, it stands where the queued sound ends.
    return _queuedSinceSeek && !Voice::HasEnded() ? Voice::time() : static_cast<float>(_queuedUntil);
}

void StreamedVoice::SetTime(float seconds) {
    if (_over) return;
    // As for a whole clip, a time that is not a number is taken as one beyond the end.
    if (!(seconds < _length)) {
        _over = true;
        Voice::SetTime(Math::kInfinity);
        return;
    }
    Clear();
    _queuedUntil = std::max(seconds, 0.f);
    _queuedSinceSeek = false;
    _wrapped = false;
    _readToEnd = false;
    _feed->Seek(_queuedUntil);
}

void StreamedVoice::Feed() {
    if (_over) return;
    const Clock::time_point start = Clock::now();
    const auto patience = _queuedSinceSeek ? kWait : kFirstWait;
    AudioData due{_channels, _frequency};
    double dueTime = 0;
    const auto queueDue = [&] {
        if (due.samples.empty()) return;
        Queue(std::make_shared<AudioBuffer>(due, dueTime));
        _queuedUntil = dueTime + due.seconds();
        _queuedSinceSeek = true;
        due.samples.clear();
    };
    while (secondsAhead() + due.seconds() < kLead) {
        if (std::optional<MediaChunk> chunk = _readToEnd ? std::nullopt : _feed->Take(Math::kInfinity)) {
            // After a seek near the end a reader may go on past it, but the clip ends where its count did.
            const double framesLeft = std::round(_frames - chunk->time * _frequency);
            const size_t samplesLeft = framesLeft > 0 ? static_cast<size_t>(framesLeft) * _channels : 0;
            if (chunk->samples.size() >= samplesLeft) {
                chunk->samples.resize(samplesLeft);
                _readToEnd = true;
            }
            if (due.samples.empty()) dueTime = chunk->time;
            due.samples.insert(due.samples.end(), chunk->samples.begin(), chunk->samples.end());
        } else if (_readToEnd || _feed->HasEnded()) {
            if (!_loop) break;
            queueDue();
            _feed->Seek(0);
            _wrapped = true;
            _readToEnd = false;
        } else if (const std::string error = _feed->error(); !error.empty()) {
            Log::Warning("The sound {} breaks off: {}", _name, error);
            _over = true;
            break;
        } else if (secondsAhead() + due.seconds() >= kLow || Clock::now() - start > patience) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    queueDue();
    // A voice that broke off before it had anything to play would otherwise wait to start for good.
    if (_over && !_queuedSinceSeek) Voice::SetTime(Math::kInfinity);
}

}  // namespace Morvex
