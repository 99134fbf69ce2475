#pragma once

#include <memory>
#include <string>

#include "engine/audio/Voice.h"
#include "engine/video/MediaBudget.h"

namespace Morvex {

class AudioClip;
class MediaFeed;

/// A streamed clip in the mixer. A worker thread decodes its file, and each frame queues what it has a little ahead of
/// what is heard; when that runs low, the frame waits for it briefly. A loop reads the file again from its start. It
/// ends at the end of the file, or where the file cannot be read on.
class StreamedVoice final : public Voice {
public:
    explicit StreamedVoice(const AudioClip& clip);
    ~StreamedVoice() override;

    void Apply(const VoiceSettings& settings) override;
    bool HasEnded() const override;
    float time() const override;
    /// Reads on from there; at or beyond the end of the clip, or at no number, the voice ends.
    void SetTime(float seconds) override;

private:
    void Feed();

    std::string _name;
    int _channels;
    int _frequency;
    double _length;
    int _frames;
    std::shared_ptr<const void> _pathHolder;  // since the clip may go while this plays
    /// The clip's room in the media's budget, kept for the first voice that plays it from its load to its end.
    std::shared_ptr<MediaBudget::Room> _room;
    std::unique_ptr<MediaFeed> _feed;
    bool _loop = false;
    bool _queuedSinceSeek = false;  // since the start, or the last seek
    bool _over = false;             // set past the end, or the file broke off
    bool _wrapped = false;          // a loop has been read from the start again since the last seek
    bool _readToEnd = false;        // since the last seek or time round, what is taken from the feed is past the end
    double _queuedUntil = 0;
};

}  // namespace Morvex
