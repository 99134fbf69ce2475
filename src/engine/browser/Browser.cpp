/*
 * Carries calls to the browser and brings back its replies and events, all driven by Poll, which
 * runs once a frame. A call made before the browser runs is queued in _unsent and starts the
 * certificate work; the poll that finds this done starts the browser and sends the queue in order.
 * Replies are matched to calls by number through _replies. When the browser ends or cannot start,
 * the waiting calls are dropped and `lost` is raised, and the next call begins again from the
 * certificates.
 */
#include "engine/browser/Browser.h"

#include <unistd.h>

#include <filesystem>

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/FileLock.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/browser/BrowserProcess.h"
#include "engine/browser/CertificateDatabase.h"
#include "engine/scene/Frame.h"

namespace Morvex {

namespace {

std::string ProfileFolder() { return Path::Combine(Application::persistentDataPath(), "Browser"); }
/// The profiles of hosts that found the shared one in use, each named by its process.
std::string OwnProfilesFolder() { return Path::Combine(Application::persistentDataPath(), "Cache/BrowserProfiles"); }

/// Those of processes that have gone.
void RemoveOldProfiles() {
    std::error_code ignored;
    // If the folder does not exist, the iterator is at its end at once and nothing happens.
    for (const auto& entry : std::filesystem::directory_iterator(OwnProfilesFolder(), ignored)) {
        const auto owner = Strings::ParseInt(entry.path().filename().string());
        if (ProcessHasEnded(owner.value_or(0))) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace

Browser::Browser() : _frames(Frame::On(FramePhase::Devices).Subscribe([this] { Poll(); })) {}
Browser::~Browser() {
    // The browser must have ended before its profile is deleted, or it could still write there.
    // The shared profile does not lie in this folder and is kept.
    _process.reset();
    std::error_code ignored;
    if (_profile.starts_with(OwnProfilesFolder())) std::filesystem::remove_all(_profile, ignored);
}

void Browser::PrepareCertificates() {
    // Nothing to do while the browser runs or its certificates are prepared or under way. Call
    // relies on this and comes here each time.
    if (_process || _certificates) return;
    try {
        _program = BrowserProcess::FindProgram(Application::Setting("Browser"));
    } catch (const Error& error) {
        _startFailure = error.what();
        return;
    }
    // The home folder is that of the shared profile, even if this host will use a profile of its
    // own. Start passes the same one to the browser.
    _certificates = std::make_unique<CertificateDatabase>(BrowserProcess::HomeFolder(ProfileFolder()),
                                                          Application::SettingPath("CaFile"));
}

void Browser::Call(const std::string& session, std::string_view method, Json parameters, Reply reply,
                   std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    PrepareCertificates();
    if (!_process && !_certificates) return;  // there is no browser, and the next poll says so
    // The numbers go on after a loss, so no number is used for two calls.
    Json message = Json::Object({{"id", ++_lastCall}, {"method", method}});
    if (!parameters.IsNull()) message.Set("params", std::move(parameters));
    if (!session.empty()) message.Set("sessionId", session);
    if (reply) {
        // The time runs from the call, so waiting for the browser to start counts as well. Without
        // a limit the deadline is the end of time, which no poll reaches.
        _replies[_lastCall] = {std::move(reply),
                               limit > limit.zero() ? Clock::now() + limit : Clock::time_point::max()};
    }
    if (_process) return _process->Send(message.Dump());
    _unsent.push_back(message.Dump());
}

void Browser::Poll() {
    // Emptied before the event goes out, so a listener that calls again can leave a new failure
    // for the next poll.
    if (!_startFailure.empty()) lost.Invoke(std::exchange(_startFailure, {}));
    // Prepared certificates wait for the first call.
    if (_certificates && _certificates->isDone() && !_unsent.empty()) Start();
    if (!_process) return;
    // What the browser said last is handled before its end is looked at below.
    for (const std::string& message : _process->Exchange()) Guarded([&] { Dispatch(Json::Parse(message)); });
    if (_process->isConnected()) return TellOfLateReplies();
    _process.reset();
    // Cleared before `lost` is raised, so the calls that a listener makes in answer are kept.
    _replies.clear();
    lost.Invoke("The browser has ended");
}

void Browser::Start() {
    // Moved out, so that after a loss or a failed start the next call prepares them anew.
    if (const auto certificates = std::move(_certificates); !certificates->failure().empty()) {
        // Pages that need them fail to load, and the others are shown.
        Log::Error("The browser trusts none of the certificates of CaFile. {}", certificates->failure());
    }
    try {
        TakeProfile();
        _process = std::make_unique<BrowserProcess>(_program, _profile, BrowserProcess::HomeFolder(ProfileFolder()));
    } catch (const Error& error) {
        _unsent.clear();
        _replies.clear();
        return lost.Invoke(error.what());
    }
    for (const std::string& message : std::exchange(_unsent, {})) _process->Send(message);
}

void Browser::TakeProfile() {
    // The lock object stays even if another host holds the lock, so the choice of profile is made
    // once and a restarted browser gets the same one.
    if (_profileLock) return;
    Directory::Create(ProfileFolder());
    // The browser refuses a profile that another browser has open.
    _profileLock = std::make_unique<FileLock>(Path::Combine(ProfileFolder(), "Host.lock"));
    // Those of hosts that were killed, whether or not another host is running.
    RemoveOldProfiles();
    if (_profileLock->TryTake()) {
        _profile = ProfileFolder();
        return;
    }
    _profile = Path::Combine(OwnProfilesFolder(), std::to_string(getpid()));
}

void Browser::Dispatch(const Json& message) {
    if (!message.Contains("id")) {
        const std::string session = message.Contains("sessionId") ? message["sessionId"].AsString() : "";
        notified.Invoke(session, message["method"].AsString(), message["params"]);
    } else if (const auto waiting = _replies.extract(message["id"].AsInt())) {
        // The entry has already left the map, so the reply may make calls freely. An answer whose
        // number is not waiting is ignored.
        waiting.mapped().reply(message["result"],
                               message.Contains("error") ? message["error"]["message"].AsString() : "");
    }
}

void Browser::TellOfLateReplies() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<Reply> late;
    for (auto& [id, waiting] : _replies) {
        if (waiting.limit > now) continue;
        // The call stays in the map for an answer that may still come, but is not told of again.
        waiting.limit = std::chrono::steady_clock::time_point::max();
        late.push_back(waiting.reply);
    }
    // A reply may call again.
    for (const Reply& reply : late) Guarded([&] { reply(Json(), std::string(kUnanswered)); });
}

}  // namespace Morvex
