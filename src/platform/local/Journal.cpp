#include "platform/local/Journal.h"

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"

namespace Tavlo {

using namespace Morvex;

Journal::Journal(std::string_view fileName) : _path(Path::Combine(Application::persistentDataPath(), fileName)) {}

Journal::~Journal() { Flush(); }

void Journal::Append(const Json& record) {
    const std::string line = record.Dump() + '\n';
    const std::lock_guard lock(_queueMutex);
    _queued += line;
    if (!_writer.joinable()) _writer = std::jthread([this](std::stop_token stop) { Write(stop); });
    _wake.notify_one();
}

void Journal::Flush() {
    const std::lock_guard fileLock(_fileMutex);
    std::string lines;
    {
        const std::lock_guard lock(_queueMutex);
        lines.swap(_queued);
    }
    try {
        if (!lines.empty()) File::AppendText(_path, lines);
    } catch (const Error& error) {
        if (!std::exchange(_failed, true)) Log::Error("Records are being lost: {}", error.what());
    }
}

void Journal::Write(std::stop_token stop) {
    for (;; Flush()) {
        std::unique_lock lock(_queueMutex);
        if (!_wake.wait(lock, stop, [this] { return !_queued.empty(); })) return;
    }
}

}  // namespace Tavlo
