/*
 * Runs a web game in a hosted web view. Play starts a routine that creates the view, waits until
 * it is ready, subscribes to its events, downloads the game's config and opens the page for the
 * version named there. Stop undoes all of this and comes before each new start. Messages and load
 * progress from the page go out through two callbacks.
 */
#include "media/web/WebGamePlayer.h"

#include "core/SimpleConfig.h"
#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/base/Settings.h"
#include "engine/http/WebRequest.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "platform/TAUtils.h"

namespace Tavlo {

using namespace Morvex;

// {0} is the game name and {1} the version, so "chess" and "1.2" lead to
// /resources/webgames/chess/1.2/index.html.
WebGamePlayer::WebGamePlayer()
    : configUrlFormat(Application::Setting("WebGameConfigOrigin") + "/resources/webgames/{0}/config.ini"),
      gameUrlFormat(Application::Setting("WebGameOrigin") + "/resources/webgames/{0}/{1}/index.html") {}

void WebGamePlayer::Describe(Fields<WebGamePlayer>& fields) {
    fields.Add("_webViewPrefab", &WebGamePlayer::_webViewPrefab);
    fields.Add("_configUrlFormat", &WebGamePlayer::configUrlFormat);
    fields.Add("_gameUrlFormat", &WebGamePlayer::gameUrlFormat);
    fields.Add("_useDebugUrl", &WebGamePlayer::useDebugUrl);
    fields.Add("_debugUrl", &WebGamePlayer::debugUrl);
    fields.Add("_gameName", &WebGamePlayer::_gameName);
}

std::string WebGamePlayer::GetPlatformStringForParam() {
    switch (Application::platform()) {
        case RuntimePlatform::Android: return "andriod";  // as the games expect it
        case RuntimePlatform::IPhonePlayer: return "ios";
        default: return "unknown";
    }
}

void WebGamePlayer::SetGameName(const std::string& name) {
    // Stops before the name changes, because a running routine reads _gameName again after its
    // waits. An empty name therefore ends the current game, although Play returns at once for it.
    Stop();
    _gameName = name;
    if (isActiveAndEnabled()) Play();
}

void WebGamePlayer::Play() {
    if (_gameName.empty()) return;
    Stop();
    // The name becomes a folder in the local config path, so one that leads out of its parent
    // folder is refused.
    if (!Path::StaysInside(_gameName)) return Log::Error("WebGamePlayer: \"{}\" is no game name", _gameName);
    StartRoutine(CoPlay());
}

void WebGamePlayer::Stop() {
    // The routine ends first, so it can't go on to use the view that is destroyed below.
    StopAllRoutines();
    _messages.Reset();
    _progress.Reset();
    _view.Destroy();
}

void WebGamePlayer::PostWebGameMessage(const std::string& message) {
    // Messages are dropped while the view is not ready.
    if (const auto view = _view.webView()) view->PostMessage(message);
}

std::string WebGamePlayer::MakeGameUrl(const std::string& version) const {
    return useDebugUrl ? debugUrl : Strings::Compose(gameUrlFormat, {_gameName, version});
}

Routine WebGamePlayer::CoPlay() {
    _view.Create(_webViewPrefab, transform());
    while (!_view.webView()) co_await NextFrame();
    // Both subscriptions are made before any page is loaded, so the game's first messages and
    // progress are not missed.
    _messages =
        _view.webView()->messageEmitted.Subscribe([this](const std::string& text) { OnWebGameMessageEmitted(text); });
    _progress = _view.webView()->loadProgressChanged.Subscribe(
        [this](ProgressChangeType type, float progress) { OnWebGameLoadProgressChanged(type, progress); });

    const std::string configPath = fmt::format("{}/{}/config.ini", Utility::GetRuntimeDownloadPath(), _gameName);
    co_await CoDownloadConfig(configPath);
    LoadGame(configPath);
}

Routine WebGamePlayer::CoDownloadConfig(std::string savePath) {
    const std::string configUrl = Strings::Compose(configUrlFormat, {_gameName});
    Utility::MakeSureCanSaveToPath(savePath);
    // The tick count makes the URL differ between downloads, so a cache does not answer with an
    // old config.
    const WebRequest request(
        {.url = fmt::format("{}?random={}", configUrl, Utility::TickCount()), .savePath = savePath});
    co_await request.Completion();
    if (request.succeeded()) co_return;
    // A failure is only logged. The routine goes on, and LoadGame can still use a config left from
    // an earlier download.
    Log::Error("WebGamePlayer:Download Config File Failed!!url = {0}, savePath = {1}， err = {2}", configUrl, savePath,
               request.error());
}

void WebGamePlayer::LoadGame(const std::string& configPath) {
    // Without a config file no page is opened, and this holds for the debug URL as well.
    if (!File::Exists(configPath)) return;
    const std::string page = MakeGameUrl(SimpleConfig::ReadString(configPath, "Version", ""));
    Log::Error("WebGamePlayer.LoadUrl:{}", page);
    if (const auto view = _view.webView()) {
        view->LoadUrl(fmt::format("{0}?platform={1}&systemVersion={2}&useWebGL2=true&ts={3}", page,
                                  GetPlatformStringForParam(), TAUtils::GetOsVersion(), Utility::TickCount()));
    }
}

void WebGamePlayer::OnWebGameLoadProgressChanged(ProgressChangeType type, float progress) {
    Log::Error("OnWebGameLoadProgressChanged:{}:{}", ToString(type), Strings::FormatFloat(progress));
    // Finished and Failed both arrive as kLoadEnded with 1, so the callback can't tell them apart.
    // Other changes keep their value, such as kLoading with 0.4.
    const bool hasEnded = type == ProgressChangeType::Finished || type == ProgressChangeType::Failed;
    webGameStateChangedCallback(hasEnded ? kLoadEnded : kLoading, hasEnded ? 1 : progress);
}

void WebGamePlayer::OnWebGameMessageEmitted(const std::string& message) {
    Log::Error("OnWebGameMessageEmitted:msg = {0}, path = {1}", message, Application::packagePath());
    webGameMessageCallback(message);
}

}  // namespace Tavlo
