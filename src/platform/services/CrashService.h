#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

namespace Tavlo {

/// The crash-reporting vendor's SDK, as far as the host uses it. Its own failures stay inside it.
class CrashService {
public:
    struct Configuration {
        std::string appId, channel, version;
        /// Asked for an object of extra data at every report.
        Morvex::Callback<Morvex::Json()> extras;
    };

    /// The implementation that this build is linked with.
    static CrashService& Get();

    /// From here on it reports exception-level log messages and unhandled exceptions by itself, and never quits.
    virtual void Start(Configuration configuration) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) = 0;
    /// The SDK's own log, which goes with the next report.
    virtual void PrintLog(std::string_view line) = 0;

protected:
    ~CrashService() = default;
};

}  // namespace Tavlo
