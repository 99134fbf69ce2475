/*
 * Downloads a picture and decodes it in the background, with the caller driving both by polling
 * Update. A poll after the download hands the bytes to a background task, and a later one collects
 * its result or the message of what it threw.
 */
#include "loading/PictureRequest.h"

#include "core/utility/Files.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr double kStallLimit = 60;  // seconds

void Save(const std::string& path, ByteSpan file) {
    try {
        Utility::ForceWriteAllBytes(path, file);
        Utility::SetNoBackupFlag(path);
    } catch (const Error& error) {
        Log::Warning("A picture could not be cached: {}", error.what());
    }
}

}  // namespace

PictureRequest::PictureRequest(std::string url, std::string savePath)
    : _request({.url = std::move(url), .stallLimit = kStallLimit}), _savePath(std::move(savePath)) {}

bool PictureRequest::Update() {
    if (_done || !_request.isDone()) return _done;
    if (!_request.succeeded()) {
        _error = _request.error();
        return _done = true;
    }
    if (!_decoding) {
        _decoding = RunInBackground([file = _request.TakeData(), savePath = _savePath]() mutable {
            Picture picture = Picture::Decode(file);
            // Comes after Decode, so bytes that fail to decode throw first and are not cached. A
            // failed write is only logged, and the picture is still delivered.
            if (!savePath.empty()) Save(savePath, file);
            return Result{std::move(picture), std::move(file)};
        });
    }
    if (!_decoding.IsDone()) return false;
    try {
        _result = _decoding.Take();
    } catch (const std::exception& exception) {
        _error = exception.what();
    }
    return _done = true;
}

}  // namespace Tavlo
