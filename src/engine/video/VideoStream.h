#pragma once

#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/MediaReader.h"

namespace Morvex {

class MediaFeed;
class Voice;

/// One open video with its clock, and the texture that holds its current picture. The clock stands still while the
/// next picture is being read, so a slow source delays the video and loses none of it. Its pictures and its sound are
/// admitted to the media's budget together, before the first picture is shown, and keep their room to the end.
class VideoStream {
public:
    VideoStream(std::string url, bool withSound);
    ~VideoStream();

    /// Lets that much time pass, and tells whether the picture has changed. Throws when the file cannot be played.
    bool Advance(double seconds);
    /// Keeps the sound in step with the clock; after each Advance.
    void PlaySound(float volume, bool paused);
    void Seek(double seconds);
    /// To the picture that so many come before.
    void SeekFrame(int64_t frame);

    /// Both are none until the first picture is there.
    const Ref<Texture2D>& texture() const { return _texture; }
    const std::optional<MediaInfo>& info() const { return _info; }
    double time() const { return _time; }
    /// Of the picture that is shown, or that a seek is waiting for.
    int64_t frame() const;
    /// The last picture has been shown for its time.
    bool HasEnded() const;

private:
    void Show(MediaChunk chunk);
    void Restart(double seconds, int64_t frame);

    std::string _url;
    bool _withSound;
    std::shared_ptr<MediaBudget::Room> _room;
    bool _admitted = false;
    std::unique_ptr<MediaFeed> _pictures;
    std::unique_ptr<MediaFeed> _sound;
    std::unique_ptr<Voice> _voice;
    std::optional<MediaInfo> _info;
    Ref<Texture2D> _texture;
    double _time = 0;
    double _pictureTime = 0;
    int64_t _pictureFrame = 0;
    bool _seeking = true;
    // The sound is sought once the picture sought tells its time.
    bool _soundFollows = false;
};

}  // namespace Morvex
