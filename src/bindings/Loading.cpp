#include "bindings/Binding.h"
#include "engine/graphics/Camera.h"
#include "loading/AsyncImage.h"
#include "loading/AsyncSprite.h"
#include "loading/CullingBehaviour.h"
#include "loading/GameObjectLoadManager.h"
#include "loading/RawImageExtension.h"
#include "loading/SceneLoadManager.h"
#include "loading/ShaderVariantWarmupManager.h"

namespace Tavlo {
namespace {

void BindLoaders(const Lua::Module& tavlo) {
    tavlo.Delegate("GameObjectLoadCallback");
    tavlo.Class<GameObjectLoadManager, Behaviour>("GameObjectLoadManager")
        .Static("Instance", &GameObjectLoadManager::Instance)
        .Method("Load", &GameObjectLoadManager::Load, Defaults(0))
        .Method("Unload", &GameObjectLoadManager::Unload, Defaults(false))
        .Method("CancelLoad", &GameObjectLoadManager::CancelLoad)
        .Method("ClearCache", &GameObjectLoadManager::ClearCache)
        .Property("cacheRoot", &GameObjectLoadManager::cacheRoot)
        .Property("useCache", &GameObjectLoadManager::useCache, &GameObjectLoadManager::SetUseCache);

    tavlo.Enum<SceneLoadEvent>("SceneLoadEvent",
                               {{"LastSceneUnloaded", SceneLoadEvent::LastSceneUnloaded},
                                {"EmptySceneLoaded", SceneLoadEvent::EmptySceneLoaded},
                                {"SceneAssetBundleLoaded", SceneLoadEvent::SceneAssetBundleLoaded},
                                {"SceneLoaded", SceneLoadEvent::SceneLoaded},
                                {"SceneDynamicLevelsLoaded", SceneLoadEvent::SceneDynamicLevelsLoaded}});
    tavlo.Class<SceneLoadManager, Behaviour>("SceneLoadManager")
        .Static("Instance", &SceneLoadManager::Instance)
        .Method("StartLoadScene", &SceneLoadManager::StartLoadScene)
        .Field("onSceneLoadedEventCallback", &SceneLoadManager::onSceneLoadedEventCallback)
        .Field("onSceneLoadProgressCallback", &SceneLoadManager::onSceneLoadProgressCallback)
        .Property("curLoadLevel", &SceneLoadManager::curLoadLevel, &SceneLoadManager::SetCurLoadLevel)
        .Property("cullingManager", &SceneLoadManager::cullingManager);

    tavlo.Class<ShaderVariantWarmupManager, Behaviour>("ShaderVariantWarmupManager")
        .Method("Warmup", &ShaderVariantWarmupManager::Warmup);
}

void BindPictures(const Lua::Module& tavlo) {
    tavlo.Class<AsyncImage, MeshEffect>("AsyncImage")
        .Property("imageId", &AsyncImage::imageId,
                  [](AsyncImage& self, std::optional<std::string> id) { self.SetImageId(id.value_or("")); })
        .Property("image", &AsyncImage::image)
        .Property("flipX", &AsyncImage::flipX, &AsyncImage::SetFlipX)
        .Property("fitLanguageDirection", &AsyncImage::fitLanguageDirection, &AsyncImage::SetFitLanguageDirection)
        .Method("LoadImage", &AsyncImage::LoadImage)
        .Method("UnloadImage", &AsyncImage::UnloadImage)
        .Method("IsLoading", &AsyncImage::IsLoading)
        .Method("IsLoaded", &AsyncImage::IsLoaded);

    tavlo.Class<AsyncSprite, Behaviour>("AsyncSprite")
        .Property("imageId", &AsyncSprite::imageId, &AsyncSprite::SetImageId)
        .Property("color", &AsyncSprite::color, &AsyncSprite::SetColor)
        .Field("_color", &AsyncSprite::_color)
        .Method("Load", &AsyncSprite::Load)
        .Method("Unload", &AsyncSprite::Unload);

    using Raw = RawImageExtension;
    using Fit = Raw::RawImageAspectRatio;
    const auto setPath = [](Raw& self, std::optional<std::string> path) { self.SetPath(path.value_or("")); };
    tavlo.Class<Raw, MeshEffect>("RawImageExtension")
        .Property("texture", &Raw::texture, &Raw::SetTexture)
        .Property("aspectRatio", &Raw::aspectRatio, &Raw::SetAspectRatio)
        .Property("flipX", &Raw::flipX, &Raw::SetFlipX)
        .Property("fitLanguageDirection", &Raw::fitLanguageDirection, &Raw::SetFitLanguageDirection)
        .Property("overrideTextureWidth", &Raw::overrideTextureWidth, &Raw::SetOverrideTextureWidth)
        .Property("overrideTextureHeight", &Raw::overrideTextureHeight, &Raw::SetOverrideTextureHeight)
        .Property("path", &Raw::path, setPath)
        .Property("rawImage", &Raw::rawImage)
        .Property("emptyTexture", &Raw::emptyTexture)
        .Method("SetPath", setPath)
        .Method("SetAspectRatio", &Raw::SetAspectRatio)
        .Method("SetOverrideTextureSize", &Raw::SetOverrideTextureSize)
        .Method("GetTextureDisplayWidth", &Raw::GetTextureDisplayWidth)
        .Method("GetTextureDisplayHeight", &Raw::GetTextureDisplayHeight)
        .Method("SetAllDirty", &Raw::SetAllDirty);
    tavlo.Sub("RawImageExtension")
        .Enum<Fit>("RawImageAspectRatio", {{"Stretch", Fit::Stretch},
                                           {"FitVertically", Fit::FitVertically},
                                           {"FitHorizontally", Fit::FitHorizontally},
                                           {"FitInside", Fit::FitInside},
                                           {"FitOutside", Fit::FitOutside}});
}

void BindCulling(const Modules& modules) {
    modules.engine.Value<CullingGroupEvent>("CullingGroupEvent")
        .Constructor<>()
        .Field("index", &CullingGroupEvent::index)
        .Field("isVisible", &CullingGroupEvent::isVisible)
        .Field("wasVisible", &CullingGroupEvent::wasVisible)
        .Field("currentDistance", &CullingGroupEvent::currentDistance)
        .Field("previousDistance", &CullingGroupEvent::previousDistance);

    using Manager = CullingManager;
    modules.tavlo.Class<Manager>("CullingManager")
        .Constructor<>()
        .Constant("MAX_SPHERE_COUNT", Manager::MAX_SPHERE_COUNT)
        .Method("SetMainCamera", &Manager::SetMainCamera)
        .Method("SetBoundingDistances", &Manager::SetBoundingDistances)
        .Method("SetDistanceReferencePoint", &Manager::SetDistanceReferencePoint)
        .Method("ResetDistanceReferencePoint", &Manager::ResetDistanceReferencePoint)
        .Method("Enable", &Manager::Enable)
        .Method("Disable", &Manager::Disable)
        .Method("Destroy", &Manager::Destroy)
        .Method("AddCullingProxy", [](Manager& self, CullingBehaviour& proxy) { self.AddCullingProxy(proxy); })
        .Method("RemoveCullingProxy", [](Manager& self, CullingBehaviour& proxy) { self.RemoveCullingProxy(proxy); })
        .Method("IsVisible", &Manager::IsVisible)
        .Method("GetDistance", &Manager::GetDistance)
        .Method("UpdateBoundSphere", &Manager::UpdateBoundSphere)
        .Method("UpdateBoundSpherePosition", &Manager::UpdateBoundSpherePosition);

    modules.tavlo.Class<CullingBehaviour, Behaviour>("CullingBehaviour")
        .Property("radius", &CullingBehaviour::radius, &CullingBehaviour::SetRadius)
        .Property("dynamic", &CullingBehaviour::dynamic, &CullingBehaviour::SetDynamic)
        .Property("cullingIndex", &CullingBehaviour::GetCullingIndex)
        .Field("cullingManager", &CullingBehaviour::cullingManager)
        .Field("onVisibleCallback", &CullingBehaviour::onVisibleCallback)
        .Field("onInvisibleCallback", &CullingBehaviour::onInvisibleCallback)
        .Field("onDistanceChangedCallback", &CullingBehaviour::onDistanceChangedCallback)
        .Method("StartCulling", &CullingBehaviour::StartCulling)
        .Method("StopCulling", &CullingBehaviour::StopCulling)
        .Method("GetCullingIndex", &CullingBehaviour::GetCullingIndex)
        .Method("SetCullingIndex", &CullingBehaviour::SetCullingIndex)
        .Method("GetPosition", &CullingBehaviour::GetPosition)
        .Method("GetRadius", &CullingBehaviour::GetRadius)
        .Method("OnCullingVisible", &CullingBehaviour::OnCullingVisible)
        .Method("OnCullingInvisible", &CullingBehaviour::OnCullingInvisible)
        .Method("OnCullingDistanceChanged", &CullingBehaviour::OnCullingDistanceChanged);
}

}  // namespace

void BindLoading(const Modules& modules) {
    BindLoaders(modules.tavlo);
    BindPictures(modules.tavlo);
    BindCulling(modules);
}

}  // namespace Tavlo
