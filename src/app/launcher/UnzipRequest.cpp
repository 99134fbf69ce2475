/*
 * Runs the unpacking on a worker thread and reports through members that the owner polls. Pieces
 * arrive in a callback, which counts bytes, logs now and then, and throws to stop.
 */
#include "app/launcher/UnzipRequest.h"

#include "core/utility/Archives.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// 2 << 20 is 2,097,152 bytes.
constexpr int64_t kBytesBetweenLogLines = 2 << 20;

}  // namespace

void UnzipRequest::Start() {
    // Assigning an empty jthread stops and joins an earlier run, so the resets below cannot race
    // with it.
    _unzipThread = {};
    _isDone = _error = false;
    _progress = 0;
    _unzippedSize = 0;
    _unzipThread = std::jthread([this](std::stop_token stopped) { DoUnzip(stopped); });
}

void UnzipRequest::DoUnzip(const std::stop_token& stopped) {
    try {
        Unpack(stopped);
    } catch (const std::exception& failure) {
        _error = true;
        // Such a failure ends the update, and this is what tells why.
        stopped.stop_requested() ? Log::Info("{}", failure.what()) : Log::Error("{}", failure.what());
    }
    _progress = 1;
    // Set last: _error is a plain bool, and this atomic store makes it visible to whoever sees
    // isDone.
    _isDone = true;
}

void UnzipRequest::Unpack(const std::stop_token& stopped) {
    const uint64_t length = File::Size(_zipPath);
    const auto onPiece = [&](const std::string& name, size_t bytes, float progress) {
        if (stopped.stop_requested()) throw Error("Unpacking \"{}\" was stopped", _zipPath);
        _progress = progress;
        const int64_t before = _unzippedSize.fetch_add(bytes), after = before + bytes;
        // Logs the first piece, then only when a multiple is crossed: from 2,000,000 to 2,100,000
        // the quotient goes from 0 to 1.
        if (before > 0 && before / kBytesBetweenLogLines == after / kBytesBetweenLogLines) return;
        Log::Info("UnzipRequest:unzippedSize = {0},  fs len = {1}, file = {2}, position = {3}", after, length, name,
                  static_cast<uint64_t>(static_cast<double>(length) * progress));
    };

    Directory::Create(_destDir);
    Utility::UnzipDurably(_zipPath, _destDir, onPiece);
}

}  // namespace Tavlo
