#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/Geometry.h"

namespace Morvex {

/// All that an engine is told when it starts.
struct EngineOptions {
    std::string packagePath;  // absolute
    std::string dataPath;     // absolute
    /// The build's settings, "Identifier" and "Version" among them.
    std::map<std::string, std::string, std::less<>> settings;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    /// The deep link that opened the application.
    std::string link;

    bool headless = false;
    int screenWidth = 720;
    int screenHeight = 1280;
    std::optional<Rect> safeArea;
    /// A file of input events to replay.
    std::string inputPath;
    /// Where the last frame is saved at quit.
    std::string screenshotPath;

    /// In seconds. With it, frames run back to back whatever the wall clock says.
    std::optional<double> fixedFrameTime;
    std::optional<int64_t> frameLimit;
};

}  // namespace Morvex
