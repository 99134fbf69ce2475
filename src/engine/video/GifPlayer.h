#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Morvex {

struct Picture;
class Texture2D;

/// Downloads a GIF and plays it, round and round, on the raw image beside it. It owns the texture.
class GifPlayer final : public Behaviour {
public:
    enum class State { None, Loading, Ready, Playing };

    /// Replaces the GIF it has. A failure is logged. Deactivating the object ends the download and the playing.
    void SetGifFromUrl(const std::string& url, bool autoPlay = true);
    void Play() { _paused = false; }
    void Pause() { _paused = true; }
    void Clear();
    State state() const;

private:
    void AddRequiredComponents(GameObject& object) override;
    void OnDestroy() override { Clear(); }
    Routine CoDownloadAndPlay(std::string url);

    RoutineHandle _routine;
    Ref<Texture2D> _texture;
    bool _paused = false;
};

}  // namespace Morvex
