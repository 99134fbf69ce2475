#include "bindings/Binding.h"
#include "media/video/GiphyImage.h"
#include "media/video/GiphyUtils.h"
#include "media/video/UIVap.h"
#include "media/video/VideoPlayerPartner.h"
#include "media/video/YoutubeAPIManager.h"
#include "media/video/YoutubeVideoController.h"
#include "media/web/UIWebView.h"
#include "media/web/WebGamePlayer.h"
#include "media/web/YoutubeVideoPlayer.h"

namespace Tavlo {

void BindMediaVideo(const Modules& modules) {
    modules.tavlo.Class<GiphyUtils, Behaviour>("GiphyUtils")
        .Static("Search", &GiphyUtils::Search)
        .Static("Preload", &GiphyUtils::Preload)
        .Static("GetPreloadResult", &GiphyUtils::GetPreloadResult)
        .Static("GetCacheUrl", &GiphyUtils::GetCacheUrl)
        .Static("SetCacheUrl", &GiphyUtils::SetCacheUrl)
        .Static("ClearCacheUrl", &GiphyUtils::ClearCacheUrl);

    modules.tavlo.Class<GiphyImage, Behaviour>("GiphyImage")
        .Property("data", &GiphyImage::data, &GiphyImage::SetData)
        .Field("textureSize", &GiphyImage::textureSize)
        .Method("Play", &GiphyImage::Play)
        .Method("PlayWithData", &GiphyImage::SetData)
        .Method("PlayWithData", &GiphyImage::PlayWithData)
        .Method("SetData", &GiphyImage::SetData);

    modules.tavlo.Class<VideoPlayerPartner, Behaviour>("VideoPlayerPartner")
        .Field("OnLoopAction", &VideoPlayerPartner::OnLoopAction)
        .Method("Play", &VideoPlayerPartner::Play)
        .Method("Stop", &VideoPlayerPartner::Stop);

    modules.tavlo.Class<RandomVideoPlayController, Behaviour>("RandomVideoPlayController")
        .Method("SetTargetRenderer", &RandomVideoPlayController::SetTargetRenderer);

    modules.tavlo.Class<UIVap, RawImageExtension>("UIVap")
        .Field("OnLoopAction", &UIVap::OnLoopAction)
        .Field("videoName", &UIVap::videoName)
        .Field("videoWidth", &UIVap::videoWidth)
        .Field("videoHeight", &UIVap::videoHeight)
        .Field("aFrameOffsetX", &UIVap::aFrameOffsetX)
        .Field("aFrameOffsetY", &UIVap::aFrameOffsetY)
        .Field("aFrameWidth", &UIVap::aFrameWidth)
        .Field("aFrameHeight", &UIVap::aFrameHeight)
        .Field("rgbFrameOffsetX", &UIVap::rgbFrameOffsetX)
        .Field("rgbFrameOffsetY", &UIVap::rgbFrameOffsetY)
        .Field("rgbFrameWidth", &UIVap::rgbFrameWidth)
        .Field("rgbFrameHeight", &UIVap::rgbFrameHeight)
        .Method("Play", &UIVap::Play)
        .Method("Stop", &UIVap::Stop);

    modules.tavlo.Class<YoutubeVideoController, Behaviour>("YoutubeVideoController")
        .Field("onLoopAction", &YoutubeVideoController::onLoopAction)
        .Field("onReadyToStart", &YoutubeVideoController::onReadyToStart)
        .Field("youtubePlayer", &YoutubeVideoController::youtubePlayer)
        .Method("Play", &YoutubeVideoController::Play)
        .Method("Stop", &YoutubeVideoController::Stop)
        .Method("SkipToPercent", &YoutubeVideoController::SkipToPercent)
        .Method("SetVolume", &YoutubeVideoController::SetVolume)
        .Method("SetTargetRenderer", &YoutubeVideoController::SetTargetRenderer);

    modules.tavlo.Class<YoutubeAPIManager, Behaviour>("YoutubeAPIManager")
        .Static("TryNormalizeYoutubeUrl", &YoutubeAPIManager::TryNormalizeYoutubeUrl)
        .Field("APIKey", &YoutubeAPIManager::APIKey)
        .Field("onVideoData", &YoutubeAPIManager::onVideoData)
        .Field("onVideoDataError", &YoutubeAPIManager::onVideoDataError)
        .Method("RequestVideoData", &YoutubeAPIManager::RequestVideoData)
        .Method("StopAll", &YoutubeAPIManager::StopAll);

    modules.tavlo.Class<YoutubeVideoPlayer, Behaviour>("YoutubeVideoPlayer")
        .Field("videoPlayerMessageCallback", &YoutubeVideoPlayer::videoPlayerMessageCallback)
        .Field("videoPlayerLoadProgressChangedCallback", &YoutubeVideoPlayer::videoPlayerLoadProgressChangedCallback)
        .Method("Load", &YoutubeVideoPlayer::Load)
        .Method("Unload", &YoutubeVideoPlayer::Unload)
        .Method("SetRenderingEnabled", &YoutubeVideoPlayer::SetRenderingEnabled)
        .Method("IsRenderingEnabled", &YoutubeVideoPlayer::IsRenderingEnabled)
        .Method("ExecuteJavaScript", &YoutubeVideoPlayer::ExecuteJavaScript)
        .Method("AutoClick", &YoutubeVideoPlayer::AutoClick)
        .Method("PlayVideo", &YoutubeVideoPlayer::PlayVideo)
        .Method("PauseVideo", &YoutubeVideoPlayer::PauseVideo)
        .Method("StopVideo", &YoutubeVideoPlayer::StopVideo)
        .Method("SeekTo", &YoutubeVideoPlayer::SeekTo)
        .Method("NextVideo", &YoutubeVideoPlayer::NextVideo)
        .Method("PreviousVideo", &YoutubeVideoPlayer::PreviousVideo)
        .Method("PlayVideoAt", &YoutubeVideoPlayer::PlayVideoAt)
        .Method("Mute", &YoutubeVideoPlayer::Mute)
        .Method("UnMute", &YoutubeVideoPlayer::UnMute)
        .Method("SetVolume", &YoutubeVideoPlayer::SetVolume)
        .Method("LoadVideoById", &YoutubeVideoPlayer::LoadVideoById);

    modules.tavlo.Class<UIWebView, Behaviour>("UIWebView").Property("url", &UIWebView::url, &UIWebView::SetUrl);

    modules.tavlo.Class<UIWebView2, Behaviour>("UIWebView2")
        .Property("url", &UIWebView2::url, &UIWebView2::SetUrl)
        .Method("Load", &UIWebView2::Load)
        .Method("Unload", &UIWebView2::Unload)
        .Method("ExcuteJavaScript", &UIWebView2::ExcuteJavaScript);

    modules.tavlo.Class<WebGamePlayer, Behaviour>("WebGamePlayer")
        .Static("GetPlatformStringForParam", &WebGamePlayer::GetPlatformStringForParam)
        .Property("gameName", &WebGamePlayer::gameName, &WebGamePlayer::SetGameName)
        .Field("webGameStateChangedCallback", &WebGamePlayer::webGameStateChangedCallback)
        .Field("webGameMessageCallback", &WebGamePlayer::webGameMessageCallback)
        .Field("configUrlFormat", &WebGamePlayer::configUrlFormat)
        .Field("gameUrlFormat", &WebGamePlayer::gameUrlFormat)
        .Field("useDebugUrl", &WebGamePlayer::useDebugUrl)
        .Field("debugUrl", &WebGamePlayer::debugUrl)
        .Method("Play", &WebGamePlayer::Play)
        .Method("Stop", &WebGamePlayer::Stop)
        .Method("PostWebGameMessage", &WebGamePlayer::PostWebGameMessage);
}

}  // namespace Tavlo
