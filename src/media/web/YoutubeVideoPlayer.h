#pragma once

#include "media/web/HostedWebView.h"

namespace Tavlo {

/// Hosts a page with YouTube's embedded player in a web view, and steers the page's global `player`.
class YoutubeVideoPlayer final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<YoutubeVideoPlayer>& fields);

    /// In a new view, which replaces the last.
    void Load(const std::string& html);
    void Unload();
    bool IsRenderingEnabled() const { return _renderingEnabled; }
    void SetRenderingEnabled(bool renderingEnabled);

    /// These and the commands below are dropped unless the view is ready.
    void ExecuteJavaScript(const std::string& scriptStr);
    void AutoClick();

    void PlayVideo() { ExecuteJavaScript("player.playVideo();"); }
    void PauseVideo() { ExecuteJavaScript("player.pauseVideo();"); }
    void StopVideo() { ExecuteJavaScript("player.stopVideo();"); }
    void NextVideo() { ExecuteJavaScript("player.nextVideo();"); }
    void PreviousVideo() { ExecuteJavaScript("player.previousVideo();"); }
    void Mute() { ExecuteJavaScript("player.mute();"); }
    void UnMute() { ExecuteJavaScript("player.unMute();"); }
    void SeekTo(float sec, bool allowSeekAhead);
    void PlayVideoAt(int index);
    void SetVolume(float volume);
    void LoadVideoById(const std::string& id, float startSeconds, const std::string& quality);

    Morvex::Callback<void(const std::string& message)> videoPlayerMessageCallback;
    /// The type is 0 started, 1 finished, 2 failed or 3 updated.
    Morvex::Callback<void(int type, float progress)> videoPlayerLoadProgressChangedCallback;

private:
    void OnDestroy() override { Unload(); }
    Morvex::Routine CoLoad(std::string html);
    void OnVideoPlayerMessageEmitted(const std::string& message);
    void OnVideoPlayerLoadProgressChanged(Morvex::ProgressChangeType type, float progress);

    Morvex::Ref<Morvex::GameObject> _webViewPrefab;
    HostedWebView _webView;
    bool _renderingEnabled = false;
    Morvex::Subscription _messages, _progress;
};

}  // namespace Tavlo
