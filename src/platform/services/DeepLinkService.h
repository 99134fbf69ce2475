#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

namespace Tavlo {

/// The deep-link and attribution vendor's SDK, as far as the host uses it.
class DeepLinkService {
public:
    using StartCallback =
        Morvex::Callback<void(const Morvex::Json& parameters, const std::optional<std::string>& error)>;

    /// A link that opened the application: what it leads to and how it was shared. Empty objects when there was none.
    struct Link {
        Morvex::Json universalObject = Morvex::Json::Object();
        Morvex::Json linkProperties = Morvex::Json::Object();
    };

    /// The implementation that this build is linked with.
    static DeepLinkService& Get();

    virtual void Start(const StartCallback& callback) = 0;
    virtual Link firstLink() = 0;
    virtual Link latestLink() = 0;
    /// Empty logs the user out.
    virtual void SetIdentity(const std::string& userId) = 0;
    /// `fields` are the SDK's standard fields; `customData` maps text to text.
    virtual void SendEvent(const std::string& name, const Morvex::Json& fields, const Morvex::Json& customData) = 0;

protected:
    ~DeepLinkService() = default;
};

}  // namespace Tavlo
