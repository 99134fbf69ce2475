#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Morvex {
class Json;
}

namespace Tavlo {

/// Starts the crash reporter, with the channel and versions that config.ini holds at that moment.
class Bugly final : public Morvex::Behaviour {
public:
    static void SetUserId(const std::string& userId);
    /// Reports a failure that was handled. It works before the component exists.
    static void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace);

private:
    void OnCreate() override;
    static Morvex::Json MyLogCallbackExtrasHandler();
};

}  // namespace Tavlo
