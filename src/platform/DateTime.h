#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Tavlo {

/// A reading of the local wall clock.
struct DateTime {
    static DateTime Now();
    /// "2024-05-31", "2024/5/31" or "5/31/2024", and optionally "17:45", "17:45:30" or "17:45:30.250".
    static std::optional<DateTime> Parse(std::string_view text);

    /// Throws when the result is not between the years 1 and 9999.
    DateTime Plus(double seconds) const;
    /// "2024-05-31 17:45:30"
    std::string ToString() const;
    std::string ToStringWithMilliseconds() const;

    /// Since midnight of 1970-01-01 on the same clock.
    std::chrono::milliseconds sinceEpoch{};
};

}  // namespace Tavlo
