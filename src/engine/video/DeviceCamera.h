#pragma once

#include <string>
#include <vector>

#include "engine/video/VideoStream.h"

namespace Morvex {

/// A camera that runs for as long as this lives. The picture or looping video of the setting "Camera" is the one
/// device.
class DeviceCamera {
public:
    static std::vector<std::string> devices();

    explicit DeviceCamera(const std::string& device) : _stream(device, false) {}

    /// Once a frame. True when there is a new picture; throws when the device has failed.
    bool Update();
    /// Readable. None until the first picture.
    const Ref<Texture2D>& texture() const { return _stream.texture(); }

private:
    VideoStream _stream;
};

}  // namespace Morvex
