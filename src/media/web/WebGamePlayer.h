#pragma once

#include "media/web/HostedWebView.h"

namespace Tavlo {

/// Hosts a web game by its name: learns its version from its configuration file, opens that version's page, and relays
/// messages between the scripts and the page.
class WebGamePlayer final : public Morvex::Behaviour {
public:
    static constexpr int kLoading = 2;
    static constexpr int kLoadEnded = 3;  // well or badly

    WebGamePlayer();
    static void Describe(Morvex::Fields<WebGamePlayer>& fields);
    static std::string GetPlatformStringForParam();

    const std::string& gameName() const { return _gameName; }
    void SetGameName(const std::string& name);
    /// Starts over, in a new view.
    void Play();
    void Stop();
    /// Dropped unless the view is ready.
    void PostWebGameMessage(const std::string& message);
    std::string MakeGameUrl(const std::string& version) const;

    Morvex::Callback<void(int state, float progress)> webGameStateChangedCallback;
    Morvex::Callback<void(const std::string& message)> webGameMessageCallback;

    /// {0} is the game's name and {1} its version. At first they lead to the build's WebGameConfigOrigin and
    /// WebGameOrigin.
    std::string configUrlFormat;
    std::string gameUrlFormat;
    bool useDebugUrl = false;
    std::string debugUrl;

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    Morvex::Routine CoPlay();
    Morvex::Routine CoDownloadConfig(std::string savePath);
    void LoadGame(const std::string& configPath);
    void OnWebGameLoadProgressChanged(Morvex::ProgressChangeType type, float progress);
    void OnWebGameMessageEmitted(const std::string& message);

    Morvex::Ref<Morvex::GameObject> _webViewPrefab;
    std::string _gameName;
    HostedWebView _view;
    Morvex::Subscription _messages, _progress;
};

}  // namespace Tavlo
