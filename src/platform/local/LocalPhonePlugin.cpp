// The phone's plug-in on a computer: commands are lines of sdk-commands.jsonl, and messages *.sdk files in the inbox.

#include <unistd.h>

#include "engine/base/Service.h"
#include "engine/device/SystemInfo.h"
#include "platform/local/Inbox.h"
#include "platform/local/Journal.h"
#include "platform/services/PhonePlugin.h"

namespace Tavlo {

using namespace Morvex;

namespace {

class LocalPhonePlugin final : public PhonePlugin {
public:
    std::string androidId() override { return SystemInfo::deviceUniqueIdentifier().substr(0, 16); }
    // A computer has no Android version, no modem and no advertising id.
    int sdkInt() override { return 0; }
    std::optional<std::string> GetIMEI() override { return std::nullopt; }
    std::optional<std::string> GetOAID() override { return std::nullopt; }
    bool IsRooted() override { return geteuid() == 0; }

    void onCommand(int cmd, const std::string& strParams) override {
        _commands.Append(Json::Object({{"cmd", cmd}, {"params", strParams}}));
    }
    std::vector<std::string> TakeMessages(size_t most) override { return _messages.Take(most); }

private:
    Journal _commands{"sdk-commands.jsonl"};
    Inbox _messages{".sdk"};
};

}  // namespace

PhonePlugin& PhonePlugin::Get() { return Service<LocalPhonePlugin>(); }

}  // namespace Tavlo
