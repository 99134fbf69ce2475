#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Morvex {
class AudioSource;
}

namespace Tavlo {

/// What the chat screen's scripts need of the phone: voice messages above all.
class IMLuaHelper {
public:
    /// With the message to send through the chat: JSON with the target, the duration and the stored file's URL.
    using VoiceCallback = Morvex::Callback<void(const std::string& message)>;

    IMLuaHelper();
    static std::shared_ptr<IMLuaHelper> Instance();

    const std::string& GetDeviceID() const { return _deviceID; }
    void SetIMAudioUrl(const std::string& url);
    bool HasMicroDivices() const;
    bool ReturnMicrophonePermissionState() const;
    void RequireMicrophonePermission();
    void OnVibrate();

    /// Scripts call these on every system, but only phones with audio modes and notification tests need them.
    void NotifyPermissionTest() {}
    static void iOSAudioNormal() {}
    static void iOSAudioChat() {}
    static void iOSAudioSpeaker() {}

    /// False when the microphone delivers nothing. The target that counts is the one given when sending.
    bool StartRecord(int maxSeconds, const std::string& tarId);
    void TimeUseUp();
    void CancelRecord();
    /// Ends the recording and uploads it to the URL of SetIMAudioUrl, never to `imUrl`. A failed upload is logged, and
    /// the callback is then not called.
    void SaveVoiceFileAndSendToSvr(const std::string& targetId, const std::string& imUrl, int64_t timeSpan,
                                   VoiceCallback callback, const std::string& myUid);

    /// In screen pixels; 0 while no keyboard covers the screen.
    int GetKeyBoardHeight() const;

private:
    std::string _deviceID;
    Morvex::Ref<Morvex::AudioSource> iM_PlayClip;
};

namespace AgoraEnginePermission {

/// Asks for the microphone unless it has been granted.
void Check();

}  // namespace AgoraEnginePermission
}  // namespace Tavlo

namespace Assets::Scripts {

/// Asks for the microphone when its scene appears.
class RequestMicrophonePermission final : public Morvex::Behaviour {
    void OnCreate() override { Tavlo::AgoraEnginePermission::Check(); }
};

}  // namespace Assets::Scripts
