#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"

namespace Tavlo {

struct PushMessage {
    std::string from;
    bool notificationOpened = false;
    std::vector<std::pair<std::string, std::string>> data;
};

/// The push vendor's SDK, as far as the host uses it. It answers on the main thread, in a later frame.
class PushService {
public:
    enum class DependencyStatus { Available, Unavailable };

    /// The implementation that this build is linked with.
    static PushService& Get();

    virtual void CheckDependencies(Morvex::Callback<void(DependencyStatus)> done) = 0;
    virtual void GetToken(Morvex::Callback<void(const std::string&)> done) = 0;
    /// From here on new tokens and messages arrive, and those that were waiting. Replaces earlier listeners.
    virtual void Listen(Morvex::Callback<void(const std::string&)> onToken,
                        Morvex::Callback<void(const PushMessage&)> onMessage) = 0;

protected:
    ~PushService() = default;
};

}  // namespace Tavlo
