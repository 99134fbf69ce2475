#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Json.h"

namespace Morvex {

class BrowserProcess;
class CertificateDatabase;
class FileLock;

/// The service that speaks the DevTools protocol with the one browser behind all web views. The first call starts the
/// browser, and so does the next one after it has been lost. The browser is started once its certificate database is
/// up to date, and the calls made meanwhile wait for it. Replies and events arrive at the start of a frame. Of hosts
/// that share a data folder, the first keeps the browser's profile there; the others each have one of their own for the
/// run, with the same certificate database.
class Browser {
public:
    /// `error` is empty when the call has succeeded.
    using Reply = Callback<void(const Json& result, const std::string& error)>;

    Browser();
    ~Browser();

    /// Brings the certificate database up to date ahead of the first call, as the host starts, so that the first page
    /// seldom waits for it. Where there is no browser, the next poll says so, as after a call.
    void PrepareCertificates();
    /// To the browser itself when `session` is empty, else to the page behind it. A reply that has not come within a
    /// `limit` of more than 0 is told so once, with the error kUnanswered, and gets the answer as well should it come.
    void Call(const std::string& session, std::string_view method, Json parameters, Reply reply = {},
              std::chrono::milliseconds limit = {});
    bool isRunning() const { return _process != nullptr; }

    static constexpr std::string_view kUnanswered = "The browser has not answered in time";

    /// With the session, the method and its parameters.
    Event<const std::string&, const std::string&, const Json&> notified;
    /// With the reason. The calls that were under way get no reply.
    Event<const std::string&> lost;

private:
    void Poll();
    void Start();
    void Dispatch(const Json& message);
    void TellOfLateReplies();
    void TakeProfile();

    std::unique_ptr<BrowserProcess> _process;
    std::unique_ptr<CertificateDatabase> _certificates;  // brought up to date before the browser starts
    std::unique_ptr<FileLock> _profileLock;              // held while the shared profile is this host's
    std::string _profile;
    std::vector<std::string> _unsent;  // until it has started
    std::string _program;
    std::string _startFailure;
    struct Waiting {
        Reply reply;
        std::chrono::steady_clock::time_point limit;
    };
    std::map<int, Waiting> _replies;
    int _lastCall = 0;
    Subscription _frames;
};

}  // namespace Morvex
