#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Runs HTTP exchanges, any number at once. Each calls back once, in a later frame, unless the component is gone by
/// then.
class MorvexHttpRequest final : public Morvex::Behaviour {
public:
    /// On failure the message is the error text.
    using RequestGetCallBack = Morvex::Callback<void(bool isSucc, const std::string& rspMessage)>;
    /// Exactly one of the two is there.
    using RequestDownloadCallBack =
        Morvex::Callback<void(const std::optional<std::string>& error, const std::optional<Morvex::Bytes>& rspMessage)>;
    using FormFields = std::map<std::string, std::string>;

    /// These two hand back the body.
    void Get(const std::string& url, RequestGetCallBack rspCallback);
    void Download(const std::string& url, RequestDownloadCallBack rspCallback);

    /// Hands back `url`, "/" and `filename`, whatever the server answered.
    void Upload(const std::string& url, const std::string& filename, Morvex::Bytes filedata,
                RequestGetCallBack callback);
    /// These hand back `url`. The text of the second is percent-encoded, though it is declared as JSON.
    void Post(const std::string& url, const FormFields& fields, RequestGetCallBack callback);
    void Post(const std::string& url, const std::string& data, RequestGetCallBack callback);
    void PostJson(const std::string& url, const std::string& json, RequestGetCallBack callback);

private:
    void PostAs(const std::string& url, std::string_view contentType, std::string_view body,
                RequestGetCallBack callback);
};

}  // namespace Tavlo
