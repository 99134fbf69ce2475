/*
 * Sends JSON posts from code that is no component and holds the voice upload URL. WWWReqMgr picks
 * a free request, whose routine runs on the lasting CoroutineEx object and reports success or
 * failure through the same callback.
 */
#include "media/voice/WWWReqMgr.h"

#include <algorithm>

#include "engine/base/Settings.h"
#include "engine/http/WebRequest.h"
#include "media/LastingComponent.h"

namespace Tavlo {

using namespace Morvex;

Ref<CoroutineEx> CoroutineEx::Instance() { return LastingComponent<CoroutineEx>("Singleton CoroutineEx"); }

WebScoketMgr& WebScoketMgr::Instance() { return Service<WebScoketMgr>(); }

std::optional<std::string> WebScoketMgr::ZindleImAudioUrl() const {
    return _url ? _url : Application::SettingUrl("VoiceUploadOrigin", "/ali/v1/upload_audio");
}

void WWWReqMgr::WWWReq::WebPost(const std::string& url, const std::string& data, FinishCallback onFinish) {
    // The stored handle is what marks this request as busy.
    _routine = CoroutineEx::Start(BeginPostServer(url, ToBytes(data), std::move(onFinish)));
}

// The parameters are taken by value because the routine outlives the caller's strings.
Routine WWWReqMgr::WWWReq::BeginPostServer(std::string url, Bytes data, FinishCallback onFinish) {
    WebRequest request({.url = url, .headers = {"Content-Type: application/json"}, .postData = std::move(data)});
    co_await request.Completion();
    if (!request.succeeded()) co_return onFinish("", false, request.error());
    Log::Error("www.downloadHandler.text = {}", request.text());
    onFinish(request.text(), true, "");
}

WWWReqMgr& WWWReqMgr::Instance() { return Service<WWWReqMgr>(); }

void WWWReqMgr::WebPost(const std::string& url, const std::string& data, FinishCallback onFinish) {
    GetFree().WebPost(url, data, std::move(onFinish));
}

WWWReqMgr::WWWReq& WWWReqMgr::GetFree() {
    const auto found = std::find_if(m_reqs.rbegin(), m_reqs.rend(), [](const WWWReq& req) { return req.isFree(); });
    // A deque keeps references to its elements valid when it grows at the end, so requests under
    // way stay in place.
    return found != m_reqs.rend() ? *found : m_reqs.emplace_back();
}

}  // namespace Tavlo
