#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Asks YouTube's Data API about videos, any number at once.
class YoutubeAPIManager final : public Morvex::Behaviour {
public:
    using VideoCallback = Morvex::Callback<void(const std::string& videoId, const std::string& text)>;

    YoutubeAPIManager();

    /// Both outputs are empty when the link is not one of the service's.
    static bool TryNormalizeYoutubeUrl(const std::string& url, std::string* normalizedUrl, std::string* videoId);

    void RequestVideoData(const std::string& videoId) { StartRoutine(CoRequestVideoData(videoId)); }
    /// The callbacks of the running requests never come.
    void StopAll() { StopAllRoutines(); }

    /// At first the build's YoutubeApiKey.
    std::string APIKey;
    VideoCallback onVideoData;
    VideoCallback onVideoDataError;

private:
    Morvex::Routine CoRequestVideoData(std::string videoId);
};

}  // namespace Tavlo
