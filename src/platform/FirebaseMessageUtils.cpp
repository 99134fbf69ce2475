#include "platform/FirebaseMessageUtils.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "platform/services/PushService.h"

namespace Tavlo::FirebaseMessageUtils {

using namespace Morvex;

namespace {

constexpr int kTokenCode = 1;
constexpr int kMessageCode = 2;

struct State {
    MessageCallback onMsgReceived;
    bool dependenciesAvailable = false;
};

/// Whoever has the token can write to this device, so the log gets just enough to tell two apart.
std::string Masked(std::string_view token) { return fmt::format("{}****", token.substr(0, token.size() < 16 ? 0 : 4)); }

void OnTokenReceived(const std::string& token) {
    Log::Info("Received Registration Token: {}", Masked(token));
    onMsgReceived()(kTokenCode, token);
}

void OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.from);
    Json text = Json::Object({{"eventType", message.notificationOpened ? "1" : "0"}});
    for (const auto& [key, value] : message.data) text.Set(key, value);
    onMsgReceived()(kMessageCode, text.Dump());
}

void GetTokenAsync() {
    PushService::Get().GetToken([](const std::string& token) {
        Log::Info("Received Registration GetTokenAsync: {}", Masked(token));
        onMsgReceived()(kTokenCode, token);
    });
}

}  // namespace

MessageCallback onMsgReceived() { return Service<State>().onMsgReceived; }
void SetOnMsgReceived(MessageCallback callback) { Service<State>().onMsgReceived = std::move(callback); }

void Init() {
    PushService::Get().Listen(&OnTokenReceived, &OnMessageReceived);
    GetTokenAsync();
}

void CheckGoogleServerVersion() {
    if (Service<State>().dependenciesAvailable) return;
    PushService::Get().CheckDependencies([](PushService::DependencyStatus status) {
        const bool available = status == PushService::DependencyStatus::Available;
        const char* name = available ? "Available" : "Unavailable";
        Log::Info("FirebaseCloudMsg:AwakeCloudMsg==============>>{}", name);
        Service<State>().dependenciesAvailable = available;
        if (!available) Log::Error("Could not resolve all Firebase dependencies: {0}", name);
    });
}

}  // namespace Tavlo::FirebaseMessageUtils
