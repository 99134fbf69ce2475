#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

/// The log as scripts write to it. C++ uses Morvex::Log, whose formats are checked when it is compiled.
namespace Tavlo::Utility {

inline void Log(std::string_view log) { Morvex::Log::Write(Morvex::LogType::Info, log); }
inline void LogWarning(std::string_view warning) { Morvex::Log::Write(Morvex::LogType::Warning, warning); }
inline void LogError(std::string_view error) { Morvex::Log::Write(Morvex::LogType::Error, error); }

inline void LogFormat(std::string_view logFormat, const std::vector<std::string>& args) {
    Log(Morvex::Strings::Compose(logFormat, args));
}
inline void LogWarningFormat(std::string_view warningFormat, const std::vector<std::string>& args) {
    LogWarning(Morvex::Strings::Compose(warningFormat, args));
}
inline void LogErrorFormat(std::string_view errorFormat, const std::vector<std::string>& args) {
    LogError(Morvex::Strings::Compose(errorFormat, args));
}

}  // namespace Tavlo::Utility
