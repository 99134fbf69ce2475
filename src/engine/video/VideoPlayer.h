#pragma once

#include <memory>
#include <string>

#include "engine/scene/PhasedBehaviour.h"
#include "engine/video/Framing.h"

namespace Morvex {

class Renderer;
class VideoStream;

enum class VideoAudioOutputMode { None, Direct };

/// Plays a video file, decoded off the main thread, into a render texture, a renderer's material or both. Playing
/// always begins with the first picture, however long that takes to arrive. Disabling it stops it.
class VideoPlayer final : public PhasedBehaviour {
public:
    using PlayerEvent = Event<Ref<VideoPlayer>>;

    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(Fields<VideoPlayer>& fields);

    /// A path, or a file, HTTP or HTTPS URL.
    const std::string& url() const { return _url; }
    /// Another one stops the player.
    void SetUrl(const std::string& url);

    /// Opens the file and shows its first picture. On a disabled player this and Play wait until it is enabled.
    void Prepare();
    /// From where it was paused; after the end, from the start.
    void Play();
    void Pause() { _playing = false; }
    void Stop();
    bool isPrepared() const;
    bool isPlaying() const { return _playing && isPrepared(); }

    /// In seconds. Setting either position seeks, once the player has been told to prepare or play.
    double time() const;
    void SetTime(double seconds);
    int64_t frame() const;
    void SetFrame(int64_t frame);

    /// These are 0 or none until it is prepared.
    int64_t frameCount() const;
    float frameRate() const;
    double length() const;
    int width() const;
    int height() const;
    /// The current picture, which stays the player's.
    Ref<Texture> texture() const;

    bool playOnStart = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    /// Read when the file is opened.
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    float volume = 1;
    Ref<RenderTexture> targetTexture;
    /// How the picture lies in the target texture; what it leaves free is clear.
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitInside;
    /// Shows the picture in place of its material's texture of that name.
    Ref<Renderer> targetMaterialRenderer;
    std::string targetMaterialProperty = "_MainTex";

    PlayerEvent prepareCompleted;
    /// At the end of each pass, looping or not.
    PlayerEvent loopPointReached;
    /// The player has stopped, and the reason is in the log too.
    Event<Ref<VideoPlayer>, const std::string&> errorReceived;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhase() override;
    void Present(bool isNewPicture);

    std::string _url;
    std::unique_ptr<VideoStream> _stream;
    bool _playing = false;
    Ref<RenderTexture> _drawnTarget;
};

}  // namespace Morvex
