/*
 * Sends searches to the endpoint named in the settings, and caches downloaded videos on disk with
 * a map from link to path in memory. One shared state holds the component that started last, the
 * map and the preload queue. Static searches go through that component if there is one, and both
 * routes end in the same request builder. Preloading is a chain in which each reply starts the
 * next keyword. Cache files are named by the MD5 of their link, so a lookup can find a file from
 * an earlier run while the map is still empty.
 */
#include "media/video/GiphyUtils.h"

#include <map>

#include "core/utility/Checksums.h"
#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/base/Service.h"
#include "engine/base/Settings.h"
#include "engine/http/Url.h"
#include "engine/scene/Fields.h"
#include "media/voice/WWWReqMgr.h"
#include "net/MorvexHttpRequestManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

struct GiphyState {
    Ref<GiphyUtils> instance;
    std::map<std::string, std::string> cacheMap;  // from URL to path
    std::vector<std::string> preloadKeys;
    // Index of the keyword being searched for; -1 when idle, so that the first increment gives 0.
    int currLoadIndex = -1;
    std::vector<std::string> preloadResults;
};

GiphyState& State() { return Service<GiphyState>(); }

std::string_view RatingName(GiphyConfig::Rating rating) {
    using enum GiphyConfig::Rating;
    // PG-13 needs its hyphen in the request, and is also the answer for a value outside the enum.
    return rating == G ? "G" : rating == PG ? "PG" : rating == R ? "R" : "PG-13";
}

// The frame's wait lets the caller's own call return before the callback comes, much as with a
// network reply. The callback is taken by value because the routine outlives the caller's
// argument.
Routine CoFailNextFrame(GiphyUtils::SearchCallback callback) {
    co_await NextFrame();
    callback(false, "GiphyOrigin is not set");
}

void SendSearch(Ref<GiphyConfig> config, const std::string& query, const GiphyUtils::SearchCallback& callback,
                int limit, int offset) {
    const auto endpoint = Application::SettingUrl("GiphyOrigin", "/v1/gifs/search");
    if (!endpoint) {
        CoroutineEx::Start(CoFailNextFrame(callback));
        return;
    }
    // With no configuration, the defaults of a fresh one apply: rating PG-13, language en and, as
    // its key is empty, the key from the settings.
    if (!config) Destroy(config = Create<GiphyConfig>());
    const std::string key = config->apiKey.empty() ? Application::Setting("GiphyApiKey") : config->apiKey;
    MorvexHttpRequestManager::DownloadText(
        fmt::format("{0}?api_key={1}&q={2}&limit={3}&offset={4}&rating={5}&lang={6}", *endpoint, key,
                    Url::EscapeQuery(query), limit, offset, RatingName(config->rating), config->lang),
        callback);
}

// Steps to the next keyword and searches for it; the reply calls this again. With two keywords the
// index goes to 0, then 1, and at 2 it is past the end, so the queue is emptied and the index goes
// back to -1 for the next Preload. The results are kept.
void SearchNextKey(int everyCount) {
    GiphyState& state = State();
    if (++state.currLoadIndex >= std::ssize(state.preloadKeys)) {
        state.preloadKeys.clear();
        state.currLoadIndex = -1;
        return;
    }
    // A copy, because the list can grow or be emptied before the reply arrives.
    const std::string key = state.preloadKeys[state.currLoadIndex];
    Log::Info("开始搜索关键字 {0}", key);
    const auto onReply = [key, everyCount](bool success, const std::string& reply) {
        // A failed or empty reply adds no result but does not end the chain, so results cannot be
        // matched to keywords by position.
        if (success && !reply.empty()) {
            Log::Info("搜索关键字 {0} 成功 => {1}", key, reply);
            State().preloadResults.push_back(reply);
        } else {
            Log::Info("搜索关键字 {0} 失败", key);
        }
        SearchNextKey(everyCount);
    };
    GiphyUtils::Search(key, onReply, everyCount, 0);
}

std::string CacheFolder() { return Path::Combine(Utility::GetRuntimeDownloadPath(), GiphyUtils::CACHE_DIR); }

std::string CachePath(const std::string& url, const std::string& ext) {
    // The extension becomes part of a file name, so it must not hold a path separator or a zero
    // character. The length of 3 is spelled out because a view made from the bare literal would
    // end before the zero.
    if (ext.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        throw Error("\"{}\" is no extension", ext);
    return Path::Combine(CacheFolder(), Utility::MD5(AsBytes(url)) + "." + ext);
}

}  // namespace

void GiphyConfig::Describe(Fields<GiphyConfig>& fields) {
    fields.Add("apiKey", &GiphyConfig::apiKey);
    fields.Add("rating", &GiphyConfig::rating);
    fields.Add("lang", &GiphyConfig::lang);
}

void GiphyUtils::Describe(Fields<GiphyUtils>& fields) { fields.Add("config", &GiphyUtils::config); }

void GiphyUtils::OnStart() { State().instance = this; }

void GiphyUtils::Search(const std::string& querySearch, SearchCallback callback, int limit, int offset) {
    if (State().instance) return State().instance->QuerySearch(querySearch, std::move(callback), limit, offset);
    SendSearch(nullptr, querySearch, callback, limit, offset);
}

void GiphyUtils::QuerySearch(const std::string& querySearch, SearchCallback callback, int limit, int offset) const {
    SendSearch(config, querySearch, callback, limit, offset);
}

void GiphyUtils::Preload(const std::vector<std::string>& keys, int everyCount) {
    GiphyState& state = State();
    // Tested before the insertion, after which new keywords would count as waiting. When idle, -1
    // is not below 0 - 1, so a chain is started; at index 0 of three, 0 is below 2, and the
    // running chain reaches the new keywords with its own everyCount. The size must be signed, or
    // the empty list would not give -1.
    const bool moreAreWaiting = state.currLoadIndex < std::ssize(state.preloadKeys) - 1;
    state.preloadKeys.insert(state.preloadKeys.end(), keys.begin(), keys.end());
    if (!moreAreWaiting) SearchNextKey(everyCount);
}

std::vector<std::string> GiphyUtils::GetPreloadResult() { return State().preloadResults; }

std::optional<std::string> GiphyUtils::GetCacheUrl(const std::optional<std::string>& url, const std::string& ext) {
    if (!url || url->empty()) return std::nullopt;
    auto& cacheMap = State().cacheMap;
    if (const auto found = cacheMap.find(*url); found != cacheMap.end()) {
        Log::Info("网络路径 {0} -> 本地路径 {1}", *url, found->second);
        return found->second;
    }
    const std::string path = CachePath(*url, ext);
    if (!File::Exists(path)) return std::nullopt;
    // A file found on disk is entered in the map, so the next lookup of this link needs no disk
    // check.
    return cacheMap[*url] = path;
}

void GiphyUtils::SetCacheUrl(const std::string& url, const std::string& ext) {
    if (State().cacheMap.size() >= CACHE_MAX_COUNT) return;
    // The path is worked out before the download starts, so a bad extension throws to the caller
    // and not inside the callback.
    const auto store = [url, path = CachePath(url, ext)](const auto& /*error*/, const std::optional<Bytes>& bytes) {
        if (!bytes) return;
        Utility::ForceWriteAllBytes(path, *bytes);
        Log::Info("{0} 下载完毕 本地路径 {1}", url, path);
        // Entered after the write, so that a lookup is not given the path of a file that is still
        // to be written.
        State().cacheMap[url] = path;
    };
    MorvexHttpRequestManager::DownloadData(url, store);
}

void GiphyUtils::ClearCacheUrl() {
    // The map has to go with the folder, since GetCacheUrl returns a remembered path without
    // checking that the file exists.
    State().cacheMap.clear();
    Directory::Delete(CacheFolder());
}

}  // namespace Tavlo
