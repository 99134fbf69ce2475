#include "platform/local/ExceptionWatch.h"

#include <map>
#include <string>

#include "engine/base/LogListeners.h"
#include "engine/base/Time.h"

namespace Tavlo {

using namespace Morvex;

Subscription WatchExceptions(Callback<void(std::string_view message, std::string_view trace)> report) {
    constexpr float kQuietSeconds = 60;
    // A message may hold a number that differs in every frame.
    constexpr size_t kMostMessages = 50;
    return Log::messageReceived().Subscribe(
        [report, reportedAt = std::map<std::string, float>()](std::string_view message, std::string_view trace,
                                                              LogType type) mutable {
            if (type != LogType::Exception) return;
            const float now = Time::unscaledTime();
            std::erase_if(reportedAt, [now](const auto& entry) { return now - entry.second >= kQuietSeconds; });
            if (reportedAt.size() < kMostMessages && reportedAt.emplace(message, now).second) report(message, trace);
        });
}

}  // namespace Tavlo
