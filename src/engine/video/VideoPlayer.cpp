/*
 * Drives one VideoStream, which exists from Prepare until Stop, and puts its pictures on a texture
 * or a material. Play and Pause mostly set a flag; the work happens in OnPhase, which advances the
 * stream, feeds the sound, presents the picture and then raises at most one event. An error from
 * the stream stops the player, and a later Play opens the file anew.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/base/Time.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/video/VideoStream.h"

namespace Morvex {

VideoPlayer::VideoPlayer() : PhasedBehaviour(FramePhase::Animation) {}
// Defined here, where VideoStream is a complete type, as the unique_ptr needs to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("url", &VideoPlayer::_url);
    fields.Add("playOnStart", &VideoPlayer::playOnStart);
    fields.Add("isLooping", &VideoPlayer::isLooping);
    fields.Add("playbackSpeed", &VideoPlayer::playbackSpeed);
    fields.Add("audioOutputMode", &VideoPlayer::audioOutputMode);
    fields.Add("volume", &VideoPlayer::volume);
    fields.Add("targetTexture", &VideoPlayer::targetTexture);
    fields.Add("aspectRatio", &VideoPlayer::aspectRatio);
    fields.Add("targetMaterialRenderer", &VideoPlayer::targetMaterialRenderer);
    fields.Add("targetMaterialProperty", &VideoPlayer::targetMaterialProperty);
}

void VideoPlayer::OnEnable() {
    PhasedBehaviour::OnEnable();
    if (playOnStart) Play();
}

void VideoPlayer::OnDisable() {
    PhasedBehaviour::OnDisable();
    Stop();
}

void VideoPlayer::SetUrl(const std::string& url) {
    // Setting the same URL again leaves playback undisturbed; a new one is not opened until
    // Prepare or Play.
    if (url == _url) return;
    Stop();
    _url = url;
}

void VideoPlayer::Prepare() {
    // An open stream is kept, so a changed `audioOutputMode` counts only after a Stop.
    if (_stream || _url.empty()) return;
    _stream = std::make_unique<VideoStream>(_url, audioOutputMode == VideoAudioOutputMode::Direct);
}

void VideoPlayer::Play() {
    Prepare();
    _playing = _stream != nullptr;
    // A paused stream has not ended and goes on from where it is.
    if (_stream && _stream->HasEnded()) _stream->Seek(0);
}

void VideoPlayer::Stop() {
    _stream.reset();
    _playing = false;
}

bool VideoPlayer::isPrepared() const { return _stream && _stream->info(); }
double VideoPlayer::time() const { return _stream ? _stream->time() : 0; }
int64_t VideoPlayer::frame() const { return _stream ? _stream->frame() : 0; }
int64_t VideoPlayer::frameCount() const { return isPrepared() ? _stream->info()->frameCount : 0; }
float VideoPlayer::frameRate() const { return isPrepared() ? static_cast<float>(_stream->info()->frameRate) : 0; }
double VideoPlayer::length() const { return isPrepared() ? _stream->info()->seconds : 0; }
int VideoPlayer::width() const { return isPrepared() ? _stream->info()->width : 0; }
int VideoPlayer::height() const { return isPrepared() ? _stream->info()->height : 0; }
Ref<Texture> VideoPlayer::texture() const { return _stream ? _stream->texture() : nullptr; }

void VideoPlayer::SetTime(double seconds) {
    if (_stream) _stream->Seek(seconds);
}

void VideoPlayer::SetFrame(int64_t frame) {
    // A frame becomes a time through the file's frame rate, so a number set before the file is
    // prepared is dropped.
    if (isPrepared()) _stream->SeekFrame(frame);
}

void VideoPlayer::OnPhase() {
    if (!_stream) return;
    // The stream becomes prepared within Advance, so the state before it shows the one frame in
    // which to raise `prepareCompleted`.
    const bool wasPrepared = isPrepared();
    bool isNewPicture;
    try {
        // A paused player still advances, by 0 seconds, so that a first or sought picture arrives.
        // At a speed of 2, a frame of 16 ms moves the video by 32 ms.
        isNewPicture = _stream->Advance(_playing && playbackSpeed > 0 ? Time::unscaledDeltaTime() * playbackSpeed : 0);
    } catch (const Error& error) {
        Log::Warning("The video {} cannot be played: {}", _url, error.what());
        // Stopping comes before the event, so a handler finds the player stopped and may start it
        // again.
        Stop();
        return errorReceived.Invoke(this, error.what());
    }
    _stream->PlaySound(volume, !_playing);
    Present(isNewPicture);

    // A handler may stop the player and so drop the stream, which is why nothing touches the
    // stream after an event.
    if (!wasPrepared && isPrepared()) return prepareCompleted.Invoke(this);
    if (!_playing || !_stream->HasEnded()) return;
    // Without looping the flag falls, which keeps the event from being raised again in the next
    // frame; the stream stays, and with it the last picture.
    _playing = isLooping;
    if (isLooping) _stream->Seek(0);
    loopPointReached.Invoke(this);
}

void VideoPlayer::Present(bool isNewPicture) {
    const Ref<Texture> picture = texture();
    if (!picture) return;
    if (targetMaterialRenderer) targetMaterialRenderer->propertyBlock().SetTexture(targetMaterialProperty, picture);
    // The target is redrawn only for a new picture or a new target, so a changed `aspectRatio`
    // shows with the next picture.
    if (targetTexture && (isNewPicture || targetTexture != _drawnTarget)) {
        DrawFramed(picture, targetTexture, aspectRatio);
        _drawnTarget = targetTexture;
    }
}

}  // namespace Morvex
