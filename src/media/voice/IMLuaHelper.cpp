/*
 * Gives scripts one object for device queries, permissions, vibration and voice messages.
 * Recording calls go on to IMMicrophone. Sending takes the encoded recording from there, signs an
 * AudioUploadBody and posts it through WWWReqMgr. The script callback runs later, from the reply,
 * so a send returns before its message exists.
 */
#include "media/voice/IMLuaHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/device/Permission.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Vibration.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LastingObject.h"
#include "media/voice/AudioUploadBody.h"
#include "media/voice/IMMicrophone.h"
#include "media/voice/WWWReqMgr.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// The values are all strings, so the duration too stands in quotes in the JSON.
struct IM_SendVoiceMsg {
    std::string ToJson() const {
        return Json::Object({{"targetUid", targetUid}, {"duration", duration}, {"voiceUrl", voiceUrl}}).Dump();
    }

    std::string targetUid, duration, voiceUrl;
};

/// Empty when the reply names none.
std::string StoredFileUrl(const std::string& response) {
    // An Error from a malformed reply ends here, so the callback still gets its message, with an
    // empty voiceUrl.
    try {
        return Json::Parse(response)["data"]["url"].AsString();
    } catch (const Error&) {
        return "";
    }
}

}  // namespace

// Construction also sets up an object with an audio source, so callers should go through Instance
// to share one helper.
IMLuaHelper::IMLuaHelper()
    : _deviceID(SystemInfo::deviceUniqueIdentifier()),
      iM_PlayClip(NewLastingObject("IM_PlayClip")->AddComponent<AudioSource>()) {}

std::shared_ptr<IMLuaHelper> IMLuaHelper::Instance() {
    struct Holder {
        std::shared_ptr<IMLuaHelper> instance = std::make_shared<IMLuaHelper>();
    };
    // The service keeps its own reference, so the helper lives on when a script lets go of its
    // pointer.
    return Service<Holder>().instance;
}

void IMLuaHelper::SetIMAudioUrl(const std::string& url) { WebScoketMgr::Instance().SetIMAudioUrl(url); }
bool IMLuaHelper::HasMicroDivices() const { return !Microphone::devices().empty(); }

bool IMLuaHelper::ReturnMicrophonePermissionState() const {
    return Permission::HasUserAuthorizedPermission(Permission::kMicrophone);
}

void IMLuaHelper::RequireMicrophonePermission() { Permission::RequestUserPermission(Permission::kMicrophone); }
void IMLuaHelper::OnVibrate() { Vibration::Vibrate(); }

bool IMLuaHelper::StartRecord(int maxSeconds, const std::string& /*tarId*/) {
    return IMMicrophone::Instance().StartRecord(static_cast<float>(maxSeconds));
}

// Both calls stop the microphone, but this one keeps the count of recorded frames for sending,
// while CancelRecord sets it to 0.
void IMLuaHelper::TimeUseUp() { IMMicrophone::Instance().EndRecord(); }
void IMLuaHelper::CancelRecord() { IMMicrophone::Instance().CloseRecord(); }

void IMLuaHelper::SaveVoiceFileAndSendToSvr(const std::string& targetId, const std::string& /*imUrl*/, int64_t timeSpan,
                                            VoiceCallback callback, const std::string& myUid) {
    // This comes first, so the microphone has stopped even if the user id is then refused or no
    // upload URL is known.
    IMMicrophone::Recording recording = IMMicrophone::Instance().StringEndRecord();
    const std::optional<int64_t> userId = Strings::ParseInt64(myUid);
    if (!userId) throw Error("\"{}\" is no user id", myUid);
    const std::optional<std::string> url = WebScoketMgr::Instance().ZindleImAudioUrl();
    // Without an upload URL nothing is sent and the callback is not called.
    if (!url) return;

    Zindle::IM::AudioUploadBody body{.userid = *userId, .data = std::move(recording.base64Mp3), .timestamp = timeSpan};
    body.Sign();
    // The target, callback and duration are captured by value because the reply can arrive after
    // this method has returned.
    const auto onReply = [targetId, callback, duration = Strings::FormatFloat(recording.duration)](
                             const std::string& response, bool success, const std::string& error) {
        if (!success) return Log::Error("The voice message was not uploaded: {}", error);
        callback(IM_SendVoiceMsg{targetId, duration, StoredFileUrl(response)}.ToJson());
    };
    WWWReqMgr::Instance().WebPost(*url, body.ToJson(), onReply);
}

int IMLuaHelper::GetKeyBoardHeight() const { return Math::TruncateToInt(TouchScreenKeyboard::area().height); }

void AgoraEnginePermission::Check() {
    if (!Permission::HasUserAuthorizedPermission(Permission::kMicrophone)) {
        Permission::RequestUserPermission(Permission::kMicrophone);
    }
}

}  // namespace Tavlo
