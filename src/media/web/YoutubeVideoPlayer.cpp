/*
 * Shows an HTML page in a web view made for it, and drives the page by running short scripts in
 * it. Load starts a routine that waits for the view, subscribes to its events and hands it the
 * HTML last; Unload stops that routine and takes everything down again. The playback commands are
 * formatted into script text and all go through ExecuteJavaScript. Messages and load progress come
 * back the other way, through the two callbacks.
 */
#include "media/web/YoutubeVideoPlayer.h"

#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// Touches no player, so the listener made from it captures nothing, unlike the two subscriptions,
// whose handlers hold this.
void LogConsoleMessage(const ConsoleMessage& entry) {
    const std::string text = fmt::format("{}\n{}\nline = {}", entry.message, entry.source, entry.line);
    switch (entry.level) {
        case ConsoleMessageLevel::Error: return Log::Error("VideoPlayerError:{}", text);
        case ConsoleMessageLevel::Warning: return Log::Warning("VideoPlayerWarning:{}", text);
        default: return Log::Info("VideoPlayerLog:{}", text);
    }
}

}  // namespace

void YoutubeVideoPlayer::Describe(Fields<YoutubeVideoPlayer>& fields) {
    fields.Add("_webViewPrefab", &YoutubeVideoPlayer::_webViewPrefab);
    fields.Add("_renderingEnabled", &YoutubeVideoPlayer::_renderingEnabled);
}

void YoutubeVideoPlayer::Load(const std::string& html) {
    Unload();
    StartRoutine(CoLoad(html));
}

void YoutubeVideoPlayer::Unload() {
    // A CoLoad still waiting for its view must end here, or it could take up the next load's view
    // and put the old HTML into it.
    StopAllRoutines();
    _messages.Reset();
    _progress.Reset();
    _webView.Destroy();
}

// The HTML is taken by value because the routine goes on after Load has returned, when a reference
// could dangle.
Routine YoutubeVideoPlayer::CoLoad(std::string html) {
    _webView.Create(_webViewPrefab, transform());
    // Looks once a frame, with no limit on the number of tries; only a view or StopAllRoutines
    // ends the wait.
    while (!_webView.webView()) {
        Log::Error("No web view :{}", Time::frameCount());
        co_await NextFrame();
    }
    const std::shared_ptr<WebView> view = _webView.webView();
    // A setting made while there was no view was only stored, so it is applied here, before the
    // page loads.
    view->SetRenderingEnabled(_renderingEnabled);
    Log::Error("Has web view :{}", Time::frameCount());
    // Subscribing comes before LoadHtml, so that the page's first messages and progress events
    // find their handlers in place.
    _messages = view->messageEmitted.Subscribe([this](const std::string& text) { OnVideoPlayerMessageEmitted(text); });
    _progress = view->loadProgressChanged.Subscribe(
        [this](ProgressChangeType type, float progress) { OnVideoPlayerLoadProgressChanged(type, progress); });
    view->consoleMessageLogged.AddListener(&LogConsoleMessage);
    view->LoadHtml(html);
}

void YoutubeVideoPlayer::SetRenderingEnabled(bool renderingEnabled) {
    _renderingEnabled = renderingEnabled;
    if (const auto view = _webView.webView()) view->SetRenderingEnabled(renderingEnabled);
}

void YoutubeVideoPlayer::ExecuteJavaScript(const std::string& scriptStr) {
    Log::Error("ExecuteJavaScript:{}", scriptStr);
    if (const auto view = _webView.webView()) view->ExecuteJavaScript(scriptStr);
}

void YoutubeVideoPlayer::AutoClick() {
    if (const auto view = _webView.webView()) view->Click({0.5f, 0.5f});
}

void YoutubeVideoPlayer::SeekTo(float sec, bool allowSeekAhead) {
    // fmt writes a bool as the word true or false, which JavaScript reads as a boolean.
    ExecuteJavaScript(fmt::format("player.seekTo({0}, {1});", Strings::FormatFloat(sec), allowSeekAhead));
}

void YoutubeVideoPlayer::PlayVideoAt(int index) { ExecuteJavaScript(fmt::format("player.playVideoAt({0});", index)); }

void YoutubeVideoPlayer::SetVolume(float volume) {
    ExecuteJavaScript(fmt::format("player.setVolume({0});", Strings::FormatFloat(volume)));
}

void YoutubeVideoPlayer::LoadVideoById(const std::string& id, float startSeconds, const std::string& quality) {
    // A JSON string is a JavaScript string too, quotes and all.
    ExecuteJavaScript(fmt::format("player.loadVideoById({0}, {1}, {2});", Json(id).Dump(),
                                  Strings::FormatFloat(startSeconds), Json(quality).Dump()));
}

void YoutubeVideoPlayer::OnVideoPlayerMessageEmitted(const std::string& message) {
    Log::Error("OnVideoPlayerMessageEmitted:path = {}", Application::packagePath());
    videoPlayerMessageCallback(message);
}

void YoutubeVideoPlayer::OnVideoPlayerLoadProgressChanged(ProgressChangeType type, float progress) {
    Log::Error("OnVideoPlayerLoadProgressChanged:{}:{}:path = {}", ToString(type), Strings::FormatFloat(progress),
               Application::packagePath());
    // The enum goes out as its plain number, so the values of ProgressChangeType are part of what
    // receivers rely on.
    videoPlayerLoadProgressChangedCallback(static_cast<int>(type), progress);
}

}  // namespace Tavlo
