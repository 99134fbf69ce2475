/*
 * Polls a picture request once a frame until it is finished, then hands over a texture and the
 * file's bytes.
 */
#include "loading/Texture2DLoader.h"

#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "loading/PictureRequest.h"

namespace Tavlo {

using namespace Morvex;

void Texture2DLoader::LoadUrlImage(const std::string& url, LoadCallback onLoadComplete) {
    StopAllRoutines();
    StartRoutine(StartLoad(url, std::move(onLoadComplete)));
}

Routine Texture2DLoader::StartLoad(std::string url, LoadCallback callback) {
    PictureRequest request(url);
    // Waiting comes before the first poll, so the callback never runs inside `LoadUrlImage`.
    do co_await NextFrame();
    while (!request.Update());

    if (auto& result = request.result()) {
        callback(Create<Texture2D>(std::move(result->picture)), std::move(result->file));
    } else {
        Log::Error("{}", request.error());
        callback(nullptr, std::nullopt);
    }
}

}  // namespace Tavlo
