#include "engine/browser/Browser.h"

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Settings.h"
#include "engine/browser/BrowserProcess.h"
#include "engine/scene/Frame.h"

namespace Morvex {

Browser::Browser() : _frames(Frame::On(FramePhase::Devices).Subscribe([this] { Poll(); })) {}
Browser::~Browser() = default;

void Browser::Call(const std::string& session, std::string_view method, Json parameters, Reply reply) {
    if (!_process) {
        try {
            _process = std::make_unique<BrowserProcess>(Application::Setting("Browser"),
                                                        Path::Combine(Application::persistentDataPath(), "Browser"),
                                                        Application::SettingPath("CaFile"));
        } catch (const Error& error) {
            _startFailure = error.what();
            return;
        }
    }
    Json message = Json::Object({{"id", ++_lastCall}, {"method", method}});
    if (!parameters.IsNull()) message.Set("params", std::move(parameters));
    if (!session.empty()) message.Set("sessionId", session);
    if (reply) _replies[_lastCall] = std::move(reply);
    _process->Send(message.Dump());
}

void Browser::Poll() {
    if (!_startFailure.empty()) lost.Invoke(std::exchange(_startFailure, {}));
    if (!_process) return;
    for (const std::string& message : _process->Exchange()) Guarded([&] { Dispatch(Json::Parse(message)); });
    if (_process->isConnected()) return;
    _process.reset();
    _replies.clear();
    lost.Invoke("The browser has ended");
}

void Browser::Dispatch(const Json& message) {
    if (!message.Contains("id")) {
        const std::string session = message.Contains("sessionId") ? message["sessionId"].AsString() : "";
        notified.Invoke(session, message["method"].AsString(), message["params"]);
    } else if (const auto waiting = _replies.extract(message["id"].AsInt())) {
        waiting.mapped()(message["result"], message.Contains("error") ? message["error"]["message"].AsString() : "");
    }
}

}  // namespace Morvex
