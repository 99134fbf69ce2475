#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace Morvex {

/// A failure with a message meant for a person. Reaches a script as a Lua error, and the log if nobody catches it.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}

    /// Empty unless the failure came out of a script.
    const std::string& stackTrace() const { return _stackTrace; }
    void SetStackTrace(std::string stackTrace) { _stackTrace = std::move(stackTrace); }

private:
    std::string _stackTrace;
};

}  // namespace Morvex
