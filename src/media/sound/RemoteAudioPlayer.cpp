#include "media/sound/RemoteAudioPlayer.h"

#include "core/utility/Checksums.h"
#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/base/Background.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/http/Url.h"
#include "engine/http/WebRequest.h"
#include "engine/video/MediaBudget.h"
#include "media/LastingComponent.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// A server that sends nothing for this long has failed the download.
constexpr double kStallLimit = 10;  // seconds

struct DecodedMp3 {
    SoundFile sound;
    MP3Info tag;
};

using Decoding = Callback<DecodedMp3(std::stop_token stop)>;

/// A long sound is read from the file while it plays.
DecodedMp3 Decode(const std::string& path, std::stop_token stop) {
    SoundFile sound = SoundFile::Read(path, std::move(stop));
    const FileReader file(path);
    Bytes end(std::min<uint64_t>(file.size(), 128));
    end.resize(file.ReadAt(file.size() - end.size(), end));
    return {std::move(sound), MP3Helper::ReadMP3Info(end)};
}

/// Dropping the routine stops the decoding, which may take seconds for a long sound.
RoutineOf<DecodedMp3> CoDecode(Decoding decoding) {
    struct Stopper {
        ~Stopper() { source.request_stop(); }
        std::stop_source source;
    } stopper;
    Pending<DecodedMp3> work =
        RunInBackground([decoding, stop = stopper.source.get_token()] { return decoding(stop); });
    do co_await NextFrame();
    while (!work.IsDone());
    co_return work.Take();
}

RoutineOf<DecodedMp3> CoFetch(std::string url, std::string cachePath) {
    const Decoding fromCache = [cachePath](std::stop_token stop) { return Decode(cachePath, std::move(stop)); };
    if (File::Exists(cachePath)) {
        try {
            co_return co_await CoDecode(fromCache);
        } catch (const MediaBudget::Refused&) {
            // Not the copy's fault: it stays for when the budget has room.
            throw;
        } catch (const Error& error) {
            Log::Warning("The cached sound {} is fetched again: {}", cachePath, error.what());
            File::Delete(cachePath);
        }
    }
    // A sound on this device is read where it lies, since a copy would take its size again.
    if (const std::optional<std::string> path = Url::LocalPath(url)) {
        co_return co_await CoDecode([path = *path](std::stop_token stop) { return Decode(path, std::move(stop)); });
    }
    // Saved as it comes, so that a long sound is never held whole in memory, and then read from there. What is
    // longer than any sound that may be played is not kept.
    WebRequest request(
        {.url = url, .savePath = cachePath, .maxSize = SoundFile::kMostFileBytes, .stallLimit = kStallLimit});
    co_await request.Completion();
    if (request.succeeded()) {
        Utility::SetNoBackupFlag(cachePath);
        try {
            co_return co_await CoDecode(fromCache);
        } catch (const MediaBudget::Refused&) {
            throw;
        } catch (const Error&) {
            File::Delete(cachePath);
            throw;
        }
    }
    if (request.result() != WebRequest::Result::DataProcessingError) throw Error("{}", request.error());
    // A full disk costs the cached copy, not the sound: its reader takes it from the server as a stream, so that it
    // is never held whole. Only the tag is fetched here, where the server gives the end of the file alone.
    Log::Warning("The sound {} cannot be cached: {}", cachePath, request.error());
    WebRequest end({.url = url, .headers = {"Range: bytes=-128"}, .expectedSize = 128, .stallLimit = kStallLimit});
    co_await end.Completion();
    const MP3Info tag = end.succeeded() ? MP3Helper::ReadMP3Info(end.TakeData()) : MP3Info{};
    DecodedMp3 decoded = co_await CoDecode(
        [url](std::stop_token stop) { return DecodedMp3{SoundFile::Read(url, std::move(stop)), {}}; });
    decoded.tag = tag;
    co_return decoded;
}

}  // namespace

std::string RemoteAudioPlayer::GetCacheSavePath() const {
    return fmt::format("{}/{}/{}", Utility::GetRuntimeFilesPath(), _cacheFolder, Utility::GetCRC32(_url));
}

AudioSource& RemoteAudioPlayer::audioSource() {
    if (!_audioSource) {
        _audioSource = gameObject()->GetOrAddComponent<AudioSource>();
        _audioSource->playOnStart = false;
    }
    return *_audioSource;
}

RoutineOf<std::optional<MP3Info>> RemoteAudioPlayer::CoLoadClip() {
    try {
        DecodedMp3 mp3 = co_await CoFetch(_url, GetCacheSavePath());
        ReplaceClip(Create<AudioClip>(_url, std::move(mp3.sound)));
        co_return mp3.tag;
    } catch (const std::exception& error) {
        Log::Error("RemoteAudioPlayer:{}", error.what());
        co_return std::nullopt;
    }
}

Routine RemoteAudioPlayer::CoPlayToEnd(float time) {
    audioSource().SetTime(time);
    audioSource().Play();
    do co_await NextFrame();
    while (audioSource().isPlaying());
}

void RemoteAudioPlayer::ReplaceClip(const Ref<AudioClip>& clip) {
    audioSource().SetClip(clip);
    Destroy(std::exchange(_clip, clip));
}

void RemoteAudioPlayer::OnDestroy() {
    if (_audioSource) ReplaceClip(nullptr);
    Destroy(_clip);
}

Ref<RemoteMusicPlayer> RemoteMusicPlayer::Instance() {
    return LastingComponent<RemoteMusicPlayer>("RemoteMusicPlayer");
}

void RemoteMusicPlayer::Play(const std::string& url) {
    _url = url;
    Restart(CoDownloadAndPlay());
}

void RemoteMusicPlayer::PlayAtTime(float time) { Restart(CoPlayCurrent(time)); }

void RemoteMusicPlayer::Restart(Routine routine) {
    Stop();
    StopAllRoutines();
    _isStop = false;
    StartRoutine(std::move(routine));
}

void RemoteMusicPlayer::Stop() {
    _isStop = true;
    audioSource().Stop();
    if (std::exchange(_isPlaying, false)) StopAllRoutines();
}

Routine RemoteMusicPlayer::CoDownloadAndPlay() {
    if (co_await CoDownload() && !_isStop) co_await CoPlayCurrent(0);
}

RoutineOf<bool> RemoteMusicPlayer::CoDownload() {
    const std::optional<MP3Info> tag = co_await CoLoadClip();
    if (tag) {
        _mp3Info = std::make_shared<MP3Info>(*tag);
        Guarded([&] { downloadFinishedCallback(true, audioSource().clip()->length(), _mp3Info); });
    } else {
        ReplaceClip(nullptr);
        downloadFinishedCallback(false, 0, nullptr);
    }
    co_return tag.has_value();
}

Routine RemoteMusicPlayer::CoPlayCurrent(float time) {
    if (!audioSource().clip()) co_return;
    _isPlaying = true;
    co_await CoPlayToEnd(time);
    _isPlaying = false;
    Log::Info("Play Completed !!");
    playFinishedCallback(_mp3Info);
}

void RemoteSoundPlayer::Play(const std::string& url) {
    Stop();
    _url = url;
    StartRoutine(CoDownload());
}

void RemoteSoundPlayer::Stop() {
    audioSource().Stop();
    StopAllRoutines();
}

Routine RemoteSoundPlayer::CoDownload() {
    if (!co_await CoLoadClip()) co_return downloadFinishedCallback(false, 0);
    Guarded([&] { downloadFinishedCallback(true, audioSource().clip()->length()); });
    co_await CoPlayToEnd(0);
    playFinishedCallback();
}

}  // namespace Tavlo
