// Push messages without a vendor: they come from the inbox, as *.push files, and new tokens as *.token files.

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "platform/local/Inbox.h"
#include "platform/services/PushService.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kTokenKey = "system.push.token";

/// {"from": "...", "opened": true, "data": {"key": "value"}}
std::optional<PushMessage> ParseMessage(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) throw Error("expected an object");
        PushMessage message{json["from"].IsString() ? json["from"].AsString() : "", json["opened"] == Json(true)};
        for (const auto& [key, value] : json["data"].members()) {
            message.data.emplace_back(key, value.IsString() ? value.AsString() : value.Dump());
        }
        return message;
    } catch (const Error& error) {
        Log::Error("A push message in the inbox was dropped: {}", error.what());
        return std::nullopt;
    }
}

class LocalPush final : public PushService {
public:
    void CheckDependencies(Callback<void(DependencyStatus)> done) override {
        _answers.AddListener([done] { done(DependencyStatus::Available); });
    }

    void GetToken(Callback<void(const std::string&)> done) override {
        if (!Preferences::HasKey(kTokenKey)) Preferences::SetString(kTokenKey, Strings::ToHex(Random::SecureBytes(32)));
        _answers.AddListener([done] { done(Preferences::GetString(kTokenKey)); });
    }

    void Listen(Callback<void(const std::string&)> onToken, Callback<void(const PushMessage&)> onMessage) override {
        _onToken = std::move(onToken);
        _onMessage = std::move(onMessage);
    }

private:
    void Deliver() {
        std::exchange(_answers, {}).Invoke();
        if (!_onMessage) return;
        for (const std::string& token : _tokens.Take()) {
            Preferences::SetString(kTokenKey, token);
            Guarded([&] { _onToken(token); });
        }
        for (const std::string& text : _messages.Take()) {
            if (const auto message = ParseMessage(text)) Guarded([&] { _onMessage(*message); });
        }
    }

    Inbox _tokens{".token"};
    Inbox _messages{".push"};
    Event<> _answers;
    Callback<void(const std::string&)> _onToken;
    Callback<void(const PushMessage&)> _onMessage;
    Subscription _everyFrame = Frame::On(FramePhase::Devices).Subscribe([this] { Deliver(); });
};

}  // namespace

PushService& PushService::Get() { return Service<LocalPush>(); }

}  // namespace Tavlo
