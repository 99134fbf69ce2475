/*
 * Fills the given type table with the media components, each under a text key, and then adds an
 * importer for one kind of record to the shared importers.
 */
#include "media/MediaTypes.h"

#include "engine/assets/RecordImporter.h"
#include "engine/scene/ComponentTypes.h"
#include "media/gallery/ScreenShotManager.h"
#include "media/pictures/AnimatedImageRenderer.h"
#include "media/pictures/QRCodeImage.h"
#include "media/pictures/UrlImage.h"
#include "media/sound/RemoteAudioPlayer.h"
#include "media/sound/SoundManager.h"
#include "media/video/GiphyImage.h"
#include "media/video/GiphyUtils.h"
#include "media/video/UIVap.h"
#include "media/video/VideoPlayerPartner.h"
#include "media/video/YoutubeAPIManager.h"
#include "media/video/YoutubeVideoController.h"
#include "media/voice/IMLuaHelper.h"
#include "media/voice/WWWReqMgr.h"
#include "media/web/UIWebView.h"
#include "media/web/WebGamePlayer.h"
#include "media/web/YoutubeVideoPlayer.h"

namespace Tavlo {

void RegisterMediaTypes(Morvex::ComponentTypes& types) {
    // The list is sorted by key, so a missing or doubled entry is easy to spot. A key is plain
    // text beside the C++ type: renaming a class leaves the key as it was, and whatever looks the
    // component up by it keeps working.
    types.Add<AlbumImage>("AlbumImage");
    types.Add<CoroutineEx>("CoroutineEx");
    types.Add<GifImage>("GifImage");
    types.Add<GifImageRenderer>("GifImageRenderer");
    types.Add<GiphyImage>("GiphyImage");
    types.Add<GiphyUtils>("GiphyUtils");
    types.Add<QRCodeImage>("QRCodeImage");
    types.Add<QRCodeScanner>("QRCodeScanner");
    types.Add<RandomVideoPlayController>("RandomVideoPlayController");
    types.Add<RemoteMusicPlayer>("RemoteMusicPlayer");
    types.Add<RemoteSoundPlayer>("RemoteSoundPlayer");
    // The key is the bare class name here too, without the namespaces.
    types.Add<Assets::Scripts::RequestMicrophonePermission>("RequestMicrophonePermission");
    types.Add<ScreenShotManager>("ScreenShotManager");
    types.Add<SoundManager>("SoundManager");
    types.Add<UIVap>("UIVap");
    types.Add<UIWebView>("UIWebView");
    types.Add<UIWebView2>("UIWebView2");
    types.Add<UrlImage>("UrlImage");
    types.Add<VideoPlayerController>("VideoPlayerController");
    types.Add<VideoPlayerPartner>("VideoPlayerPartner");
    types.Add<WebGamePlayer>("WebGamePlayer");
    types.Add<WebPImageRenderer>("WebPImageRenderer");
    types.Add<YoutubeAPIManager>("YoutubeAPIManager");
    types.Add<YoutubeVideoController>("YoutubeVideoController");
    types.Add<YoutubeVideoPlayer>("YoutubeVideoPlayer");

    // A `GiphyConfig` is read from a file and is not a component, so it goes to the importer
    // service and not into `types`.
    Morvex::Service<Morvex::AssetImporters>().Add(".giphy.json", Morvex::ImportRecord<GiphyConfig>);
}

}  // namespace Tavlo
