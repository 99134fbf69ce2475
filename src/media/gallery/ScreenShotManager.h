#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Camera;
class Texture2D;
}  // namespace Morvex

namespace Tavlo {

/// Captures what some cameras see, one over the other. Rectangles are in screen pixels from the lower left corner.
struct CaptureCamera {
    using Cameras = std::vector<Morvex::Ref<Morvex::Camera>>;

    /// The caller owns the texture. The cameras are left drawing to the screen.
    static Morvex::Ref<Morvex::Texture2D> ScreenShot(const Cameras& cameras, int x, int y, int width, int height);
    /// As a PNG, at the full path `filename`.
    static void SavePicture(const Cameras& cameras, const std::string& filename, int x, int y, int width, int height);
};

/// Saves a rectangle of the screen as a JPEG, once the frame has been drawn. A new capture replaces one that waits; a
/// name that `MakePathInside` refuses for the screen shots' folder throws at once.
class ScreenShotManager final : public Morvex::Behaviour {
public:
    void ScreenShot(int screenX, int screenY, int screenWidth, int screenHeight, int texWidth, int texHeight,
                    const std::string& fileName, int quality);

    Morvex::Callback<void(const std::string& path)> onScreenShotCallback;

private:
    Morvex::Routine CoScreenShot(Morvex::Rect area, int texWidth, int texHeight, std::string path, int quality);
};

}  // namespace Tavlo
