#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Tavlo {

/// The system's clock, corrected by what a server or the application says the time is. Milliseconds since 1970, UTC.
class CalibratedClock {
public:
    int64_t Now() const;
    void Calibrate(int64_t now);
    /// Asks "host" or "host:port" by SNTP, in the background. A failure leaves the clock as it is, with a warning.
    void CalibrateWithNtp(const std::string& server);

private:
    std::shared_ptr<std::atomic<int64_t>> _offset = std::make_shared<std::atomic<int64_t>>(0);
};

}  // namespace Tavlo
