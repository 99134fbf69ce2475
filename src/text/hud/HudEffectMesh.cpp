/*
 * Loads an effect by its id through GameObjectLoadManager and attaches the result below this
 * element. A request passes through three states: wanted (_wantsLoad), running (_loadSerial is not
 * 0) and loaded (_effectGo is set). Unload ends the last two, whichever applies. The size in the
 * layout comes from the width and height set here, not from the effect.
 */
#include "text/hud/HudEffectMesh.h"

#include "core/utility/SceneHelpers.h"
#include "engine/scene/Fields.h"
#include "loading/GameObjectLoadManager.h"

namespace Tavlo {

using namespace Morvex;

void HudEffectMesh::Describe(Fields<HudEffectMesh>& fields) {
    fields.Inherit<HudLayoutElement>();
    fields.Add("_width", &HudEffectMesh::_width);
    fields.Add("_height", &HudEffectMesh::_height);
    fields.Add("_effectScale", &HudEffectMesh::_effectScale);
    fields.Add("_assetId", &HudEffectMesh::_assetId);
}

void HudEffectMesh::Resize(int width, int height) {
    _width = width;
    _height = height;
    SetBoundsSize({width, height});
    layoutDirty = true;
}

void HudEffectMesh::SetEffectScale(float scale) {
    _effectScale = scale;
    // The first test is whether an effect was loaded, the second whether its object still exists.
    if (_effectGo && *_effectGo) (*_effectGo)->transform()->SetLocalScale(Vector3(scale));
}

void HudEffectMesh::SetAssetId(std::string assetId) {
    // Must come before the id changes, because Unload returns the effect under the id it was
    // loaded with.
    Unload(true);
    _assetId = std::move(assetId);
    _wantsLoad = true;
    if (gameObject()->activeInHierarchy()) BeginLoad();
}

void HudEffectMesh::OnStart() {
    Resize(_width, _height);
    BeginLoad();
}

void HudEffectMesh::BeginLoad() {
    // Taking the flag here lets SetAssetId and OnStart both call this without loading the same
    // request twice.
    if (!std::exchange(_wantsLoad, false) || _assetId.empty()) return;
    _loadSerial = GameObjectLoadManager::Instance()->Load(
        _assetId,
        [self = Ref(this)](const Ref<GameObject>& effect, const std::string&, int) { self->OnLoaded(effect); });
}

void HudEffectMesh::OnLoaded(const Ref<GameObject>& effect) {
    _loadSerial = 0;
    if (!effect) return Log::Error("UIEffectContainer:Load Effect Failed!!assetId = {0}", _assetId);
    _effectGo = effect;
    effect->transform()->SetParent(transform(), false);
    Utility::SetLayer(*effect, gameObject()->layer(), true);
    effect->SetActive(true);
    // Applies a scale that was set before the effect arrived.
    SetEffectScale(_effectScale);
}

void HudEffectMesh::Unload(bool toCache) {
    // Both fields are emptied before the loader is called, so a second Unload finds nothing to do.
    const int serial = std::exchange(_loadSerial, 0);
    const auto effect = std::exchange(_effectGo, std::nullopt);
    const Ref<GameObjectLoadManager> loader = GameObjectLoadManager::Instance();
    if (loader && serial != 0) loader->CancelLoad(serial);
    if (loader && effect) loader->Unload(_assetId, *effect, toCache);
}

}  // namespace Tavlo
