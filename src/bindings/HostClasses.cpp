// The host's main classes, in the order in which they are registered. The files of their areas fill them in.

#include "bindings/Binding.h"

namespace Tavlo {
namespace {

// clang-format off
constexpr const char* kGlobalClasses[] = {
    "Reflection", "QmrShadowMap", "MultiplyBloodBar", "AgoraEnginePermission", "ShaderHelper", "IMLuaHelper",
    "DidadScenePosEffect", "ClothModelCameraManager"};

constexpr const char* kTavloClasses[] = {
    "YoutubeVideoPlayer", "UIWebView2", "WebGamePlayer", "GifImageRenderer", "WebPImageRenderer", "UIScrollableList",
    "UILanguageDirectionFitterBinder", "UILanguageDirectionFitter", "UILanguageDirectionUtil", "UISpineEffectContainer",
    "UIArabicText", "AvatarBoneAdjustRoot", "AvatarMakeupRoot", "AvatarMakeupSkinTextureHolder", "UIBannerList",
    "AnimationOverrider", "PatchList", "ResourceFileDownloadManager", "UIWebView", "PanelDragClose",
    "PanelScaleAnimation", "PanelScreenOffsetAnimation", "PanelAnimation", "PanelFadeAnimation", "RemoteSoundPlayer",
    "OssUploader", "ScreenShotManager", "GameObjectLoadManager", "AppRoot", "UIRoot", "PanelBehaviour", "UIUtil",
    "Utility", "AppConst", "AppConfigKey", "UIItemList", "UIEffectContainer", "UIEmojiRainContainer",
    "UIModelContainer", "UrlImage", "AsyncImage", "QRCodeImage", "UIDragListener", "ConnectionManager", "UIController",
    "EmojiManager", "RichText", "UIDragItem", "UIScrollLayoutGroup", "UIScrollList", "UIFlexibleList",
    "StateController", "SceneObjectLocator", "SceneObjectControlGroup", "VideoPlayerPartner", "SceneLoadEvent",
    "SceneLoadManager", "ShortCutManager", "MainCameraController", "MainCameraDistanceScaler", "CaptureCamera",
    "HudTextMesh", "HudImageMesh", "HudEffectMesh", "HudAdjust", "TextStyleManager", "TextStyle", "TextStyleInfo",
    "ScreenPickListener", "ScreenPickManager", "CullingManager", "CullingBehaviour", "SystemInfoExtra",
    "MorvexHttpRequest", "FPS", "I18N", "ClipHole", "UISpriteGray", "UIImageBounce", "UIModelRenderer",
    "UIModelViewport", "UICustomButton", "DynamicShadowPartner", "UIScrollRectValueSetter", "UIRadarMap", "TyperText",
    "AsyncSprite", "Bugly", "ShaderVariantWarmupManager", "UIJoystick", "NavMeshProjector", "ScreenDragListener",
    "AnimationEventListener", "MainCameraRotator", "AvatarRoot", "AvatarPart", "UISkillShortCutItem", "QRCodeScanner",
    "SDKAdapter", "SimpleBlur", "TAPropertySetter", "TAUtils", "BackConfigDownLoad", "AlbumUtils",
    "MorvexHttpRequestManager", "UICustomText", "UICustomTextArea", "UISound", "ColorPick", "AppConfigManager",
    "UIPageList", "FingerPostureListener", "TextureHolder", "AnimationClipHolder", "FirebaseMessageUtils", "AlbumImage",
    "BranchPropertySetter", "BranchManager", "ZLAttrReporter", "MP3Info", "RemoteMusicPlayer", "WinFileApi",
    "AudioInfoHelper", "AudioInfo", "SafeAreaFitter", "GifImage", "YoutubeVideoController", "RandomVideoPlayController",
    "YoutubeAPIManager", "GiphyUtils", "GiphyImage", "UIVap", "RawImageExtension", "UIScrollableBase",
    "UIDragChainBase", "UIFixedBannerScrollList", "UIBannerScrollList", "UIModuleBase", "UIGridScrollList",
    "UIFlexibleScrollList", "HudMeshBase", "HudLayoutElement", "PanelSubRenderer", "UIPagedBannerScrollList"};
// clang-format on

}  // namespace

void OpenHostClasses(const Modules& modules) {
    for (const char* name : kGlobalClasses) modules.globals.Table(name);
    for (const char* name : kTavloClasses) modules.tavlo.Table(name);
    modules.tavlo.Sub("StateController").Table("StateNode");
}

}  // namespace Tavlo
