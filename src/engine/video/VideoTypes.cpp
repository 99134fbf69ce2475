/*
 * Registers the video components with the scene's component types, each under a string that
 * matches its class name.
 */
#include "engine/video/VideoTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/video/GifPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/YoutubePlayer.h"

namespace Morvex {

void RegisterVideoTypes(ComponentTypes& types) {
    types.Add<GifPlayer>("GifPlayer");
    types.Add<VideoPlayer>("VideoPlayer");
    types.Add<YoutubePlayer>("YoutubePlayer");
}

}  // namespace Morvex
