#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tavlo {

/// What only the phone knows or can do: its secure settings, and the application's own plug-in classes.
class PhonePlugin {
public:
    static constexpr const char* kAdapterClass = "com.qv.sdk.SDKAdapter";

    /// The implementation that this build is linked with.
    static PhonePlugin& Get();

    virtual std::string androidId() = 0;
    virtual int sdkInt() = 0;
    virtual std::optional<std::string> GetIMEI() = 0;
    virtual std::optional<std::string> GetOAID() = 0;
    virtual bool IsRooted() = 0;

    virtual void onCommand(int cmd, const std::string& strParams) = 0;
    /// What the plug-in has sent since the last call, oldest first. What exceeds `most` waits for the next.
    virtual std::vector<std::string> TakeMessages(size_t most) = 0;

protected:
    ~PhonePlugin() = default;
};

}  // namespace Tavlo
