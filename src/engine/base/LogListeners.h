#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace Morvex::Log {

/// Raised with the message, its stack trace and its type for what is logged on the main thread. What a listener itself
/// logs is written but not raised again.
Event<std::string_view, std::string_view, LogType>& messageReceived();

/// Drops messages below `type` for as long as this engine runs.
void SetLowestType(LogType type);

/// Takes the place of standard error, for the messages of all threads, one at a time. Empty restores standard error.
using Sink = Callback<void(LogType type, std::string_view message, std::string_view stackTrace)>;
void SetSink(Sink sink);

std::string_view TypeName(LogType type);

}  // namespace Morvex::Log
