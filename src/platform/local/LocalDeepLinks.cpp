// Deep links without a vendor: the opening link is the engine's, and events are lines of link-events.jsonl.

#include "engine/base/EngineOptions.h"
#include "engine/base/Preferences.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/http/Url.h"
#include "platform/DateTime.h"
#include "platform/local/Journal.h"
#include "platform/services/DeepLinkService.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kFirstLinkKey = "system.deepLinks.first";
constexpr std::string_view kLatestLinkKey = "system.deepLinks.latest";

Json QueryOf(std::string_view url) {
    url = url.substr(0, url.find('#'));
    Json parameters = Json::Object();
    if (url.find('?') == url.npos) return parameters;
    const auto decode = [](std::string_view text) { return Url::Unescape(Strings::ReplaceAll(text, "+", " ")); };
    for (const std::string_view pair : Strings::Split(url.substr(url.find('?') + 1), '&')) {
        const size_t equals = pair.find('=');
        if (!pair.empty())
            parameters.Set(decode(pair.substr(0, equals)), equals == pair.npos ? "" : decode(pair.substr(equals + 1)));
    }
    return parameters;
}

/// The parameters that say how a link was shared are its properties; the others describe its content.
DeepLinkService::Link StoredLink(std::string_view key) {
    DeepLinkService::Link link;
    const std::string url = Preferences::GetString(key);
    if (url.empty()) return link;
    Json metadata = Json::Object();
    const Json parameters = QueryOf(url);
    for (const auto& [name, value] : parameters.members()) {
        const bool isProperty =
            name == "campaign" || name == "channel" || name == "feature" || name == "stage" || name == "tags";
        (isProperty ? link.linkProperties : metadata).Set(name, value);
    }
    link.universalObject = Json::Object({{"url", url}, {"metadata", metadata}});
    return link;
}

class LocalDeepLinks final : public DeepLinkService {
public:
    void Start(const StartCallback& callback) override {
        const std::string& url = Application::options().link;
        if (!url.empty() && url.find(':') == url.npos) return callback(Json::Object(), "the opening link is no URL");
        if (!url.empty()) {
            if (!Preferences::HasKey(kFirstLinkKey)) Preferences::SetString(kFirstLinkKey, url);
            Preferences::SetString(kLatestLinkKey, url);
        }
        callback(QueryOf(url), std::nullopt);
    }

    Link firstLink() override { return StoredLink(kFirstLinkKey); }
    Link latestLink() override { return StoredLink(kLatestLinkKey); }
    void SetIdentity(const std::string& userId) override { _identity = userId; }

    void SendEvent(const std::string& name, const Json& fields, const Json& customData) override {
        _journal.Append(Json::Object({{"time", DateTime::Now().ToString()},
                                      {"name", name},
                                      {"identity", _identity},
                                      {"fields", fields},
                                      {"custom_data", customData}}));
    }

private:
    Journal _journal{"link-events.jsonl"};
    std::string _identity;
};

}  // namespace

DeepLinkService& DeepLinkService::Get() { return Service<LocalDeepLinks>(); }

}  // namespace Tavlo
