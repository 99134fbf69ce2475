#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Runs the step routines of classes that are no components. They go on across scene changes.
class CoroutineEx final : public Morvex::Behaviour {
public:
    static Morvex::Ref<CoroutineEx> Instance();

    static Morvex::RoutineHandle Start(Morvex::Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
    static void Stop(const Morvex::RoutineHandle& handle) { handle.Stop(); }
    static void StopAll() { Instance()->StopAllRoutines(); }
    /// Runs the routine, and those it calls, as far as it gets without waiting for a frame. The rest is not run.
    static void Wait(Morvex::Routine routine) { Stop(Start(std::move(routine))); }
};

/// Knows where voice messages are uploaded to.
class WebScoketMgr {
public:
    static WebScoketMgr& Instance();

    /// What the scripts have set, or else the endpoint at the build's VoiceUploadOrigin; none without either.
    std::optional<std::string> ZindleImAudioUrl() const;
    void SetIMAudioUrl(std::string url) { _url = std::move(url); }

private:
    std::optional<std::string> _url;
};

/// The pool of JSON posts.
class WWWReqMgr {
public:
    using FinishCallback = Morvex::Callback<void(const std::string& response, bool success, const std::string& error)>;

    /// Busy from WebPost until it has called back.
    class WWWReq {
    public:
        bool isFree() const { return !_routine.IsRunning(); }
        void WebPost(const std::string& url, const std::string& data, FinishCallback onFinish);

    private:
        static Morvex::Routine BeginPostServer(std::string url, Morvex::Bytes data, FinishCallback onFinish);

        Morvex::RoutineHandle _routine;
    };

    static WWWReqMgr& Instance();

    void WebPost(const std::string& url, const std::string& data, FinishCallback onFinish);
    /// The newest free request, or a new one.
    WWWReq& GetFree();

private:
    std::deque<WWWReq> m_reqs;
};

}  // namespace Tavlo
