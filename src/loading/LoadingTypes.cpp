/*
 * Makes the loading components known to a ComponentTypes registry, each under a text name, in a
 * single function that takes the registry from its caller.
 */
#include "loading/LoadingTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "loading/AssetBundleLoadManager.h"
#include "loading/AssetLoadManager.h"
#include "loading/AsyncImage.h"
#include "loading/AsyncSprite.h"
#include "loading/CullingBehaviour.h"
#include "loading/DelayLoadPrefab.h"
#include "loading/GameObjectLoadManager.h"
#include "loading/ImageLoadManager.h"
#include "loading/RawImageExtension.h"
#include "loading/RemoteTextureLoadManager.h"
#include "loading/SceneLoadManager.h"
#include "loading/ShaderVariantWarmupManager.h"
#include "loading/Texture2DLoader.h"

namespace Tavlo {

// The names are written out by hand, so renaming a class does not change the name it is registered
// under. A new component needs its header above and a line here. CullingManager and ImageLease are
// not behaviours and have no entry.
void RegisterLoadingTypes(Morvex::ComponentTypes& types) {
    types.Add<AssetBundleLoadManager>("AssetBundleLoadManager");
    types.Add<AssetLoadManager>("AssetLoadManager");
    types.Add<AsyncImage>("AsyncImage");
    types.Add<AsyncSprite>("AsyncSprite");
    types.Add<CullingBehaviour>("CullingBehaviour");
    types.Add<DelayLoadPrefab>("DelayLoadPrefab");
    types.Add<GameObjectLoadManager>("GameObjectLoadManager");
    types.Add<ImageLoadManager>("ImageLoadManager");
    types.Add<RawImageExtension>("RawImageExtension");
    // This type has no header of its own name above; its declaration comes in through the others,
    // as does that of SceneDynamicLevelInfoList.
    types.Add<RawImageExtensionLayoutElement>("RawImageExtensionLayoutElement");
    types.Add<RemoteTextureLoadManager>("RemoteTextureLoadManager");
    types.Add<SceneDynamicLevelInfoList>("SceneDynamicLevelInfoList");
    types.Add<SceneLoadManager>("SceneLoadManager");
    types.Add<ShaderVariantWarmupManager>("ShaderVariantWarmupManager");
    types.Add<Texture2DLoader>("Texture2DLoader");
}

}  // namespace Tavlo
