#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

class GiphyConfig final : public Morvex::Asset {
public:
    enum class Rating { G, PG, PG13, R };

    static void Describe(Morvex::Fields<GiphyConfig>& fields);

    /// Empty for the build's GiphyApiKey.
    std::string apiKey;
    Rating rating = Rating::PG13;
    std::string lang = "en";
};

/// Searches Giphy, and keeps a few of its videos on disk. Searches go by the configuration of the component that
/// started last, or by the defaults when there is none.
class GiphyUtils final : public Morvex::Behaviour {
public:
    /// With the service's JSON, or the error text.
    using SearchCallback = Morvex::Callback<void(bool success, const std::string& text)>;

    static constexpr size_t CACHE_MAX_COUNT = 50;
    static constexpr const char* CACHE_DIR = "giphycache";

    static void Describe(Morvex::Fields<GiphyUtils>& fields);

    static void Search(const std::string& querySearch, SearchCallback callback, int limit, int offset);
    void QuerySearch(const std::string& querySearch, SearchCallback callback, int limit, int offset) const;
    /// Searches for the keywords one after another, behind those that are still waiting.
    static void Preload(const std::vector<std::string>& keys, int everyCount);
    static std::vector<std::string> GetPreloadResult();

    /// The path of the cached copy, if there is one. This and the next throw for an extension with a folder in it.
    static std::optional<std::string> GetCacheUrl(const std::optional<std::string>& url, const std::string& ext);
    /// Downloads a copy, unless the cache is full.
    static void SetCacheUrl(const std::string& url, const std::string& ext);
    static void ClearCacheUrl();

    Morvex::Ref<GiphyConfig> config;

private:
    void OnStart() override;
};

}  // namespace Tavlo
