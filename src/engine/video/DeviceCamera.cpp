/*
 * Plays the file named by a setting as the camera, in unscaled time.
 */
#include "engine/video/DeviceCamera.h"

#include "engine/base/Settings.h"
#include "engine/base/Time.h"

namespace Morvex {

std::vector<std::string> DeviceCamera::devices() {
    const std::string file = Application::SettingPath("Camera");
    return File::Exists(file) ? std::vector{file} : std::vector<std::string>();
}

bool DeviceCamera::Update() {
    const bool isStill = _stream.frame() == 0;
    // A stream that ended on frame 0 is a still picture, with nothing to replay.
    if (_stream.HasEnded() && !isStill) _stream.Seek(0);
    return _stream.Advance(Time::unscaledDeltaTime());
}

}  // namespace Morvex
