/*
 * Plays a downloaded GIF from one routine, which fetches the file, then shows a frame while the
 * next is decoded in the background. The routine and the texture together make up the state, and
 * pausing only stops the countdown of the frame on show. So a GIF that starts paused still loads
 * and shows its first picture.
 */
#include "engine/video/GifPlayer.h"

#include "engine/base/Background.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/ShowPicture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/http/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/video/AnimationReader.h"

namespace Morvex {

void GifPlayer::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<RawImage>(); }

void GifPlayer::SetGifFromUrl(const std::string& url, bool autoPlay) {
    Clear();
    _paused = !autoPlay;
    _routine = StartRoutine(CoDownloadAndPlay(url));
}

void GifPlayer::Clear() {
    // The routine goes first, as it would otherwise go on showing pictures after their texture is
    // destroyed.
    _routine.Stop();
    Destroy(std::exchange(_texture, nullptr));
}

GifPlayer::State GifPlayer::state() const {
    if (!_routine.IsRunning()) return State::None;
    return !_texture ? State::Loading : _paused ? State::Ready : State::Playing;
}

// The address is taken by value, since the coroutine still needs it after its caller's reference
// may be gone.
Routine GifPlayer::CoDownloadAndPlay(std::string url) {
    WebRequest request({.url = url});
    co_await request.Completion();
    try {
        if (!request.succeeded()) throw Error("{}", request.error());
        const std::shared_ptr<AnimationReader> reader = AnimationReader::OpenGif(request.TakeData());
        // Each frame is decoded while the one before it is shown.
        for (double secondsLeft = 0;;) {
            Pending<AnimationFrame> next = RunInBackground([reader] { return reader->Next(); });
            do {
                co_await NextFrame();
                if (!_paused && secondsLeft > 0) secondsLeft -= Time::unscaledDeltaTime();
            } while (secondsLeft > 0 || !next.IsDone());
            AnimationFrame frame = next.Take();
            // Added, not assigned, so that an overrun shortens the next frame: 0.04 s after an
            // overrun of 0.01 s leaves 0.03 s.
            secondsLeft += std::chrono::duration<double>(frame.duration).count();
            ShowPicture(std::move(frame.picture), _texture, *this);
        }
    } catch (const Error& error) {
        Log::Error("The GIF {} cannot be played: {}", url, error.what());
    }
}

}  // namespace Morvex
