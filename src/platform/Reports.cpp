#include "platform/Reports.h"

#include "engine/base/Application.h"

namespace Tavlo::Reports {

using namespace Morvex;

std::string GetPlatform() {
    switch (Application::platform()) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::IPhonePlayer: return "ios";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: return "pc";
        default: return "";
    }
}

}  // namespace Tavlo::Reports
