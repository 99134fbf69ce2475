// What the engine tells scripts about the application, the displays and UI rectangles, with the delegate types for it.

#include "bindings/Binding.h"
#include "engine/base/LogListeners.h"
#include "engine/canvas/RectWatcher.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Frame.h"
#include "platform/SystemInfoExtra.h"

namespace Tavlo {
namespace {

/// Hands log messages to scripts at the start of the next frame: the host logs from places where no script may run.
class LogRelay {
public:
    Event<const std::string&, const std::string&, LogType> received;

private:
    void Deliver() {
        for (const auto& message : _waiting) {
            _delivering = true;  // or a listener that logs would never come to rest
            std::apply([this](const auto&... parts) { received.Invoke(parts...); }, message);
            _delivering = false;
        }
        _waiting.clear();
    }

    std::vector<std::tuple<std::string, std::string, LogType>> _waiting;
    bool _delivering = false;
    Subscription _onFrame = Frame::On(FramePhase::Devices).Subscribe([this] { Deliver(); });
    Subscription _onMessage =
        Log::messageReceived().Subscribe([this](std::string_view message, std::string_view stackTrace, LogType type) {
            if (!_delivering) _waiting.emplace_back(message, stackTrace, type);
        });
};

void RequestAdvertisingIdentifier(
    Callback<void(const std::string& id, bool available, const std::string& error)> done) {
    const std::string id = SystemInfoExtra::GetOAID().value_or(SystemInfoExtra::GetIDFA());
    done(id, !id.empty(), id.empty() ? "This device has no advertising identifier" : "");
}

}  // namespace

void BindEngineNotices(const Modules& modules) {
    const Lua::Module& engine = modules.engine;

    engine.Sub("RectTransform").Delegate("SizeChangedCallback");
    engine.Extend<RectTransform>().Property("onSizeChanged", &RectWatcher::SizeChangedOf);

    engine.Enum<LogType>("LogType", {{"Info", LogType::Info},
                                     {"Warning", LogType::Warning},
                                     {"Error", LogType::Error},
                                     {"Exception", LogType::Exception}});
    engine.Table("Application")
        .StaticProperty("logMessageReceived", []() -> auto& { return Service<LogRelay>().received; })
        .Static("RequestAdvertisingIdentifier", &RequestAdvertisingIdentifier);
    for (const char* name : {"AdvertisingIdentifierCallback", "LowMemoryCallback", "LogCallback"}) {
        engine.Sub("Application").Delegate(name);
    }

    engine.Table("Display")
        .StaticProperty("count", &Display::count)
        .StaticProperty("systemWidth", &Display::systemWidth)
        .StaticProperty("systemHeight", &Display::systemHeight)
        .StaticProperty("onDisplaysUpdated", &Display::onDisplaysUpdated);
    engine.Sub("Display").Delegate("DisplaysUpdatedCallback");
}

}  // namespace Tavlo
