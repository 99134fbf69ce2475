#include "bindings/Binding.h"
#include "media/sound/AudioInfoHelper.h"
#include "media/sound/RemoteAudioPlayer.h"
#include "media/voice/IMLuaHelper.h"

namespace Tavlo {

void BindMediaSound(const Modules& modules) {
    modules.tavlo.Class<RemoteMusicPlayer, Behaviour>("RemoteMusicPlayer")
        .StaticProperty("Instance", &RemoteMusicPlayer::Instance)
        .Field("downloadFinishedCallback", &RemoteMusicPlayer::downloadFinishedCallback)
        .Field("playFinishedCallback", &RemoteMusicPlayer::playFinishedCallback)
        .Method("GetVolume", &RemoteMusicPlayer::GetVolume)
        .Method("SetVolume", &RemoteMusicPlayer::SetVolume)
        .Method("Play", &RemoteMusicPlayer::Play)
        .Method("Stop", &RemoteMusicPlayer::Stop)
        .Method("PlayAtTime", &RemoteMusicPlayer::PlayAtTime);

    modules.tavlo.Class<RemoteSoundPlayer, Behaviour>("RemoteSoundPlayer")
        .Field("downloadFinishedCallback", &RemoteSoundPlayer::downloadFinishedCallback)
        .Field("playFinishedCallback", &RemoteSoundPlayer::playFinishedCallback)
        .Method("GetVolume", &RemoteSoundPlayer::GetVolume)
        .Method("SetVolume", &RemoteSoundPlayer::SetVolume)
        .Method("Play", &RemoteSoundPlayer::Play)
        .Method("Stop", &RemoteSoundPlayer::Stop);

    modules.tavlo.Class<MP3Info>("MP3Info")
        .Constructor<>()
        .Field("Title", &MP3Info::Title)
        .Field("Singer", &MP3Info::Singer)
        .Field("Album", &MP3Info::Album)
        .Field("Year", &MP3Info::Year)
        .Field("Comment", &MP3Info::Comment)
        .Method("ToString", &MP3Info::ToString)
        .Operator("__tostring", &MP3Info::ToString);

    modules.tavlo.Class<AudioInfo>("AudioInfo")
        .Constructor<>()
        .Field("Title", &AudioInfo::Title)
        .Field("Artist", &AudioInfo::Artist)
        .Field("Album", &AudioInfo::Album)
        .Field("Year", &AudioInfo::Year)
        .Field("Size", &AudioInfo::Size)
        .Field("Duration", &AudioInfo::Duration)
        .Method("ToString", &AudioInfo::ToString)
        .Operator("__tostring", &AudioInfo::ToString);

    modules.tavlo.Table("AudioInfoHelper").Static("GetAudioFileInfo", &AudioInfoHelper::GetAudioFileInfo);

    modules.globals.Class<IMLuaHelper>("IMLuaHelper")
        .StaticProperty("Instance", &IMLuaHelper::Instance)
        .Static("iOSAudioNormal", &IMLuaHelper::iOSAudioNormal)
        .Static("iOSAudioChat", &IMLuaHelper::iOSAudioChat)
        .Static("iOSAudioSpeaker", &IMLuaHelper::iOSAudioSpeaker)
        .Method("GetDeviceID", &IMLuaHelper::GetDeviceID)
        .Method("SetIMAudioUrl", &IMLuaHelper::SetIMAudioUrl)
        .Method("HasMicroDivices", &IMLuaHelper::HasMicroDivices)
        .Method("ReturnMicrophonePermissionState", &IMLuaHelper::ReturnMicrophonePermissionState)
        .Method("RequireMicrophonePermission", &IMLuaHelper::RequireMicrophonePermission)
        .Method("OnVibrate", &IMLuaHelper::OnVibrate)
        .Method("NotifyPermissionTest", &IMLuaHelper::NotifyPermissionTest)
        .Method("StartRecord", &IMLuaHelper::StartRecord)
        .Method("TimeUseUp", &IMLuaHelper::TimeUseUp)
        .Method("CancelRecord", &IMLuaHelper::CancelRecord)
        .Method("SaveVoiceFileAndSendToSvr", &IMLuaHelper::SaveVoiceFileAndSendToSvr)
        .Method("GetKeyBoardHeight", &IMLuaHelper::GetKeyBoardHeight)
        .Method("GetKeyboardHeightAndriod", &IMLuaHelper::GetKeyBoardHeight)
        .Method("GetKeyBoardHeightIos", &IMLuaHelper::GetKeyBoardHeight);

    modules.globals.Table("AgoraEnginePermission").Static("Check", &AgoraEnginePermission::Check);
}

}  // namespace Tavlo
