#pragma once

#include <chrono>
#include <memory>

#include "engine/graphics/Picture.h"

namespace Morvex {

/// The whole canvas of an animated picture, as it stands after one of its frames.
struct AnimationFrame {
    Picture picture;
    std::chrono::milliseconds duration{};
};

/// Composes the frames of an animated picture, round and round. For one thread at a time. A damaged file throws, when
/// it is opened or when the damage is reached.
class AnimationReader {
public:
    /// Its frames have the bottom row first. The canvas is not cleared between two rounds.
    static std::unique_ptr<AnimationReader> OpenGif(Bytes file);
    /// Its frames have the top row first.
    static std::unique_ptr<AnimationReader> OpenWebP(Bytes file);

    virtual ~AnimationReader() = default;
    virtual AnimationFrame Next() = 0;

protected:
    /// Throws for a canvas that is empty, or so large that a few bytes of file could use up the memory.
    static void CheckCanvas(int width, int height);
};

}  // namespace Morvex
