/*
 * Recognizes YouTube links and fetches the data of single videos from the endpoint named in the
 * settings. Each request is a routine with its own copy of the id, so requests can overlap; the id
 * passed to the two shared callbacks tells them apart.
 */
#include "media/video/YoutubeAPIManager.h"

#include "engine/base/Settings.h"
#include "engine/http/Url.h"
#include "engine/http/WebRequest.h"
#include "engine/video/YoutubeLink.h"

namespace Tavlo {

using namespace Morvex;

YoutubeAPIManager::YoutubeAPIManager() : APIKey(Application::Setting("YoutubeApiKey")) {}

bool YoutubeAPIManager::TryNormalizeYoutubeUrl(const std::string& url, std::string* normalizedUrl,
                                               std::string* videoId) {
    // Both outputs are written in either case, so neither pointer may be null.
    const std::optional<YoutubeLink> link = YoutubeLink::Parse(url);
    *normalizedUrl = link ? link->watchUrl() : "";
    *videoId = link ? link->videoId : "";
    if (link) Log::Info("{}", *videoId);
    return link.has_value();
}

Routine YoutubeAPIManager::CoRequestVideoData(std::string videoId) {
    const auto endpoint = Application::SettingUrl("YoutubeApiOrigin", "/youtube/v3/videos");
    if (!endpoint) {
        // The wait lets RequestVideoData return before the error callback comes.
        co_await NextFrame();
        co_return onVideoDataError(videoId, "YoutubeApiOrigin is not set");
    }
    const WebRequest request({.url = fmt::format("{}?id={}&part=snippet,id,contentDetails,statistics&key={}", *endpoint,
                                                 Url::Escape(videoId), APIKey)});
    co_await request.Completion();
    // The reply is handed over unparsed, so reading the JSON is up to the callback.
    if (request.succeeded()) co_return onVideoData(videoId, request.text());
    Log::Error("Request Error: {}", request.error());
    onVideoDataError(videoId, request.error());
}

}  // namespace Tavlo
