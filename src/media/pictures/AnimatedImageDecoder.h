#pragma once

#include <memory>
#include <string>

#include "engine/video/AnimationReader.h"

namespace Tavlo {

/// Decodes an animated resource file round and round on a thread of its own, at the pace of its frames. The thread
/// first waits for the file's download, and ends with a logged error when the file is missing or damaged.
///
/// The thread shares nothing with its owner but the ring of frames, so nobody waits for it until the engine ends.
class AnimatedImageDecoder {
public:
    virtual ~AnimatedImageDecoder() { Stop(); }

    void Start();
    void Stop();
    bool HasFrame() const;
    /// The oldest one; empty when there is none.
    Morvex::Picture PopFrame();

protected:
    struct Format {
        const char* threadName;
        std::unique_ptr<Morvex::AnimationReader> (*open)(Morvex::Bytes file);
    };

    AnimatedImageDecoder(Format format, std::string relativePath, std::string fullPath)
        : _format(format), _relativePath(std::move(relativePath)), _fullPath(std::move(fullPath)) {}

private:
    struct Job;

    Format _format;
    std::string _relativePath;
    std::string _fullPath;
    std::shared_ptr<Job> _job;
};

class GifImageDecoder final : public AnimatedImageDecoder {
public:
    GifImageDecoder(const std::string& relativePath, const std::string& fullPath)
        : AnimatedImageDecoder({"GifImageDecoder", &Morvex::AnimationReader::OpenGif}, relativePath, fullPath) {}
};

/// Its frames have the top row first.
class WebPImageDecoder final : public AnimatedImageDecoder {
public:
    WebPImageDecoder(const std::string& relativePath, const std::string& fullPath)
        : AnimatedImageDecoder({"WebPImageDecoder", &Morvex::AnimationReader::OpenWebP}, relativePath, fullPath) {}
};

}  // namespace Tavlo
