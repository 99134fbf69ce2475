/*
 * Makes sound, video, animated images and the canvas web view available to Lua. A single function
 * registers the classes, with the base of each given as a template argument. How a member is bound
 * decides what scripts can do with it: a property with two pointers writes through a setter, one
 * with a single pointer can only be read, and a field is written directly. The enums that video
 * and GIF playback use are registered next to the classes.
 */
#include "bindings/Binding.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/browser/CanvasWebView.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/video/GifPlayer.h"
#include "engine/video/YoutubePlayer.h"

namespace Tavlo {

// When a value bound as a field has to trigger something on change, it must become a property with
// a setter, because a write to a field runs no code of the class. The name that scripts use can
// stay as it is.
void BindEngineMedia(const Modules& modules) {
    // Clips made by a script come from Create, not from a constructor. The format can only be
    // read, and the audio itself goes in and out through SetData and GetData.
    modules.engine.Class<AudioClip, Object>("AudioClip")
        .Static("Create", &AudioClip::Create)
        .Property("samples", &AudioClip::samples)
        .Property("channels", &AudioClip::channels)
        .Property("frequency", &AudioClip::frequency)
        .Property("length", &AudioClip::length)
        .Method("GetData", &AudioClip::GetData)
        .Method("SetData", &AudioClip::SetData);

    // Both values are static: a script sets AudioListener.volume on the class, without looking for
    // a listener object, and the value isn't tied to any one listener.
    modules.engine.Class<AudioListener, Behaviour>("AudioListener")
        .StaticProperty("volume", &AudioListener::volume, &AudioListener::SetVolume)
        .StaticProperty("pause", &AudioListener::pause, &AudioListener::SetPause);

    // clip, volume and time are written through setters, while pitch, loop, mute and the spatial
    // values are plain fields. isPlaying has no setter, so playback is changed with Play, Pause,
    // UnPause and Stop. PlayClipAtPoint needs no source object, and like PlayOneShot it takes 1
    // for its last argument when the script leaves that out.
    modules.engine.Class<AudioSource, Behaviour>("AudioSource")
        .Static("PlayClipAtPoint", &AudioSource::PlayClipAtPoint, Defaults(1))
        .Property("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("time", &AudioSource::time, &AudioSource::SetTime)
        .Property("isPlaying", &AudioSource::isPlaying)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("PlayOneShot", &AudioSource::PlayOneShot, Defaults(1));

    // Both video enums sit directly on the engine module and not under VideoPlayer, since they
    // aren't nested in that class in C++ either.
    modules.engine.Enum<VideoAudioOutputMode>(
        "VideoAudioOutputMode", {{"None", VideoAudioOutputMode::None}, {"Direct", VideoAudioOutputMode::Direct}});

    modules.engine.Enum<VideoAspectRatio>("VideoAspectRatio", {{"Stretch", VideoAspectRatio::Stretch},
                                                               {"FitVertically", VideoAspectRatio::FitVertically},
                                                               {"FitHorizontally", VideoAspectRatio::FitHorizontally},
                                                               {"FitInside", VideoAspectRatio::FitInside},
                                                               {"FitOutside", VideoAspectRatio::FitOutside}});

    // url, time and frame have setters, so assigning time or frame calls SetTime or SetFrame.
    // prepareCompleted, loopPointReached and errorReceived have a getter only: scripts work with
    // the object they get and can't put another in its place. The size, length and frame figures
    // are read-only too. Unlike on AudioSource, volume is a plain field here.
    modules.engine.Class<VideoPlayer, Behaviour>("VideoPlayer")
        .Property("url", &VideoPlayer::url, &VideoPlayer::SetUrl)
        .Property("time", &VideoPlayer::time, &VideoPlayer::SetTime)
        .Property("frame", &VideoPlayer::frame, &VideoPlayer::SetFrame)
        .Property("isPrepared", &VideoPlayer::isPrepared)
        .Property("isPlaying", &VideoPlayer::isPlaying)
        .Property("frameCount", &VideoPlayer::frameCount)
        .Property("frameRate", &VideoPlayer::frameRate)
        .Property("length", &VideoPlayer::length)
        .Property("width", &VideoPlayer::width)
        .Property("height", &VideoPlayer::height)
        .Property("texture", &VideoPlayer::texture)
        .Property("prepareCompleted", &VideoPlayer::prepareCompleted)
        .Property("loopPointReached", &VideoPlayer::loopPointReached)
        .Property("errorReceived", &VideoPlayer::errorReceived)
        .Field("playOnStart", &VideoPlayer::playOnStart)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("volume", &VideoPlayer::volume)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("aspectRatio", &VideoPlayer::aspectRatio)
        .Field("targetMaterialRenderer", &VideoPlayer::targetMaterialRenderer)
        .Field("targetMaterialProperty", &VideoPlayer::targetMaterialProperty)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);

    // videoPlayer is a field, so a script can assign the player to use. The volume can be set
    // through a method but not read back from this class.
    modules.engine.Class<YoutubePlayer, Behaviour>("YoutubePlayer")
        .Field("videoPlayer", &YoutubePlayer::videoPlayer)
        .Property("onVideoReadyToStart", &YoutubePlayer::onVideoReadyToStart)
        .Method("Play", &YoutubePlayer::Play)
        .Method("Stop", &YoutubePlayer::Stop)
        .Method("SetVolume", &YoutubePlayer::SetVolume);

    // state only reports; scripts influence it through the methods. The last argument of
    // SetGifFromUrl is true unless the script passes something else.
    modules.engine.Class<GifPlayer, Behaviour>("GifPlayer")
        .Property("state", &GifPlayer::state)
        .Method("SetGifFromUrl", &GifPlayer::SetGifFromUrl, Defaults(true))
        .Method("Play", &GifPlayer::Play)
        .Method("Pause", &GifPlayer::Pause)
        .Method("Clear", &GifPlayer::Clear);

    // Lands beneath the class, so the state is compared with GifPlayer.State.Ready and its
    // siblings.
    modules.engine.Sub("GifPlayer")
        .Enum<GifPlayer::State>("State", {{"None", GifPlayer::State::None},
                                          {"Loading", GifPlayer::State::Loading},
                                          {"Ready", GifPlayer::State::Ready},
                                          {"Playing", GifPlayer::State::Playing}});

    // Based on UIBehaviour, unlike the players above, which derive from Behaviour. Scripts can set
    // the resolution, but the texture is read-only.
    modules.engine.Class<CanvasWebView, UIBehaviour>("CanvasWebView")
        .Field("resolution", &CanvasWebView::resolution)
        .Property("texture", &CanvasWebView::texture);
}

}  // namespace Tavlo
