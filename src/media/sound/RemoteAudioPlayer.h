#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "media/sound/MP3Helper.h"

namespace Tavlo {

/// Plays an MP3 by its URL through the audio source on its object, and keeps the file so that it is downloaded once.
/// It owns the clip.
class RemoteAudioPlayer : public Morvex::Behaviour {
public:
    float GetVolume() { return audioSource().volume(); }
    void SetVolume(float volume) { audioSource().SetVolume(volume); }
    std::string GetCacheSavePath() const;

protected:
    explicit RemoteAudioPlayer(std::string cacheFolder) : _cacheFolder(std::move(cacheFolder)) {}

    Morvex::AudioSource& audioSource();
    /// Makes the sound of `_url` the source's clip and gives its tag. None, with a logged error, on failure.
    Morvex::RoutineOf<std::optional<MP3Info>> CoLoadClip();
    Morvex::Routine CoPlayToEnd(float time);
    void ReplaceClip(const Morvex::Ref<Morvex::AudioClip>& clip);
    void OnDestroy() override;

    std::string _url;

private:
    std::string _cacheFolder;
    Morvex::Ref<Morvex::AudioSource> _audioSource;
    Morvex::Ref<Morvex::AudioClip> _clip;
};

/// The application's one music player.
class RemoteMusicPlayer final : public RemoteAudioPlayer {
public:
    RemoteMusicPlayer() : RemoteAudioPlayer("cache/music") {}
    /// Made on first use; it survives scene changes.
    static Morvex::Ref<RemoteMusicPlayer> Instance();

    void Play(const std::string& url);
    /// Plays the music that is loaded, from that second on.
    void PlayAtTime(float time);
    /// A running download goes on and is reported, but is not played.
    void Stop();

    Morvex::Callback<void(bool success, float length, const std::shared_ptr<MP3Info>&)> downloadFinishedCallback;
    Morvex::Callback<void(const std::shared_ptr<MP3Info>&)> playFinishedCallback;

private:
    void Restart(Morvex::Routine routine);
    Morvex::Routine CoDownloadAndPlay();
    Morvex::RoutineOf<bool> CoDownload();
    Morvex::Routine CoPlayCurrent(float time);

    std::shared_ptr<MP3Info> _mp3Info;
    bool _isStop = true;
    bool _isPlaying = false;
};

/// Plays each sound as soon as it has it.
class RemoteSoundPlayer final : public RemoteAudioPlayer {
public:
    RemoteSoundPlayer() : RemoteAudioPlayer("cache/audios") {}

    void Play(const std::string& url);
    void Stop();

    Morvex::Callback<void(bool success, float length)> downloadFinishedCallback;
    Morvex::Callback<void()> playFinishedCallback;

private:
    Morvex::Routine CoDownload();
};

}  // namespace Tavlo
