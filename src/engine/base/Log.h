#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace Morvex {

enum class LogType { Info, Warning, Error, Exception };

/// The engine log. Any thread may write to it; LogListeners.h has the receiving side.
namespace Log {

void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
void Exception(const std::exception& exception);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/// Runs foreign code (a hook, a callback) so that its failure is logged and the caller goes on. False if it threw.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace Morvex
