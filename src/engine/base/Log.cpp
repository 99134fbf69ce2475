/*
 * Passes each message that clears the type filter to one sink shared by all threads, then, on the
 * engine's own thread, to the listeners' event. Sink and filter are globals, since any thread may
 * write; the event belongs to an engine service and ends with it.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/base/Error.h"
#include "engine/base/LogListeners.h"
#include "engine/base/Service.h"

namespace Morvex::Log {
namespace {

// Held while the sink runs as well as while it is replaced. It is not recursive, so a sink must
// neither log nor call SetSink.
std::mutex s_sinkMutex;
Sink s_sink;
std::atomic<LogType> s_lowestType = LogType::Info;

struct Listeners {
    ~Listeners() { s_lowestType = LogType::Info; }

    Event<std::string_view, std::string_view, LogType> messageReceived;
    bool raising = false;
};

void Print(LogType type, std::string_view message, std::string_view stackTrace) {
    const std::string text =
        fmt::format("[{}] {}{}{}\n", TypeName(type), message, stackTrace.empty() ? "" : "\n", stackTrace);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Write(LogType type, std::string_view message, std::string_view stackTrace) {
    if (type < s_lowestType) return;
    {
        const std::lock_guard lock(s_sinkMutex);
        s_sink ? s_sink(type, message, stackTrace) : Print(type, message, stackTrace);
    }
    // The lock is released by now, so a listener may log. FindService keeps a mere message from
    // creating the service.
    Listeners* listeners = IsMainThread() ? FindService<Listeners>() : nullptr;
    if (!listeners || listeners->raising) return;
    listeners->raising = true;
    listeners->messageReceived.Invoke(message, stackTrace, type);
    listeners->raising = false;
}

void Exception(const std::exception& exception) {
    // Qualified because a plain Error here means the logging function of this namespace.
    const auto* error = dynamic_cast<const Morvex::Error*>(&exception);
    Write(LogType::Exception, exception.what(), error ? std::string_view(error->stackTrace()) : "");
}

Event<std::string_view, std::string_view, LogType>& messageReceived() { return Service<Listeners>().messageReceived; }

void SetLowestType(LogType type) {
    Service<Listeners>();  // its end resets the filter
    s_lowestType = type;
}

void SetSink(Sink sink) {
    const std::lock_guard lock(s_sinkMutex);
    s_sink = std::move(sink);
}

std::string_view TypeName(LogType type) {
    // Indexed by the enumerator, so the order must match LogType.
    constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
    return kNames[static_cast<int>(type)];
}

}  // namespace Morvex::Log
