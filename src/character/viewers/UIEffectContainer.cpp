/*
 * Borrows an effect from the load manager by asset id and shows it as the renderer's model. Load
 * keeps the serial of the pending request, and the callback clears it and passes the effect to
 * OnEffectLoaded. Unload undoes either state, cancelling the request or giving the effect back.
 * The derived containers extend both ends: they pick out the component they drive after loading
 * and let go of it before unloading.
 */
#include "character/viewers/UIEffectContainer.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "loading/GameObjectLoadManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int32_t randomSeeds[] = {-1983341115, 2006169052,  -312246518,  -1400700864, 1179942233,  1612756226,
                                   1662050593,  2078510795,  592940991,   -1396006771, 1418572454,  1300062883,
                                   -888992494,  -1689758208, -1267845346, -881766114,  -1346166178, -1169466495,
                                   -1891886607, -2118125718, -858787780,  1045984403,  1526186331,  -1181813860,
                                   -1656090032, -402408185,  -1135275568, 1205996789,  -1285799542};

struct EmojiRains {
    // Shared by the emoji rains, so that each one that starts moves the list on for the next.
    size_t randomSeedIndex = 0;
};

}  // namespace

void UIEffectContainer::Describe(Fields<UIEffectContainer>& fields) {
    fields.Inherit<UIModelRenderer>();
    fields.Add("_assetId", &UIEffectContainer::_assetId);
}

void UIEffectContainer::OnCreate() {
    UIModelRenderer::OnCreate();
    // The copy of a showing container comes with a copy of the effect, which the loader knows nothing of.
    if (model() && model()->transform()->parent() == transform()) {
        model()->SetActive(false);
        Destroy(model());
    }
    // Leaves no model behind, so the test in OnEnable lets a load begin.
    SetModel(nullptr);
}

void UIEffectContainer::OnEnable() {
    UIModelRenderer::OnEnable();
    // SetAssetId may have started a load already, or even finished one, while the component was
    // disabled.
    if (_loadSerial == 0 && !model()) Load();
}

void UIEffectContainer::OnDisable() {
    UIModelRenderer::OnDisable();
    Unload(false);
}

// A disabled container on an active object loads too.
void UIEffectContainer::OnDestroy() {
    Unload(false);
    UIModelRenderer::OnDestroy();
}

void UIEffectContainer::SetAssetId(std::string assetId) {
    // Must come before the id changes, since Unload gives the effect back under the id it was
    // loaded with.
    Unload(true);
    _assetId = std::move(assetId);
    // On an inactive object the load waits for OnEnable.
    if (gameObject()->activeInHierarchy()) Load();
}

void UIEffectContainer::Load() {
    if (_assetId.empty()) return;
    _loadSerial = GameObjectLoadManager::Instance()->Load(
        _assetId, [self = Ref(this)](const Ref<GameObject>& effect, const std::string& assetId, int) {
            // Cleared on failure too: with no serial and no model, the next OnEnable tries again.
            self->_loadSerial = 0;
            if (!effect) return Log::Error("UIEffectContainer:Load Effect Failed!!assetId = {0}", assetId);
            self->OnEffectLoaded(effect);
        });
}

void UIEffectContainer::OnEffectLoaded(const Ref<GameObject>& effect) { SetModel(effect); }

void UIEffectContainer::Unload(bool ifCache) {
    const int serial = std::exchange(_loadSerial, 0);
    // Held here because SetModel drops the member, while the loader still needs the effect below.
    const Ref<GameObject> effect = model();
    SetModel(nullptr);
    const Ref<GameObjectLoadManager> loader = GameObjectLoadManager::Instance();
    if (!loader) return;
    if (serial > 0) loader->CancelLoad(serial);
    // An effect that has destroyed itself still holds its reference on the asset.
    if (effect.identity()) loader->Unload(_assetId, effect, ifCache);
}

void UIEmojiRainContainer::Describe(Fields<UIEmojiRainContainer>& fields) {
    fields.Inherit<UIEffectContainer>();
    fields.Add("scale", &UIEmojiRainContainer::scale);
}

void UIEmojiRainContainer::SetShapeScale(Vector3 shapeScale) {
    scale = shapeScale;
    if (effect) effect->shape.scale = scale;
}

void UIEmojiRainContainer::OnEffectLoaded(const Ref<GameObject>& loaded) {
    UIEffectContainer::OnEffectLoaded(loaded);
    effect = loaded->GetComponentInChildren<ParticleSystem>(true);
    // An effect without a particle system stays on show as the model and is unloaded like any
    // other.
    if (!effect) return Log::Error("ParticleSystem is null, name:{}", loaded->name());
    // SetModel has activated the effect already, so it is stopped while the seed and shape are set
    // and then started with both.
    effect->Stop();
    // The remainder wraps the list of 29 seeds: counts 0 and 29 both take the first one.
    effect->SetRandomSeed(randomSeeds[Service<EmojiRains>().randomSeedIndex++ % std::size(randomSeeds)]);
    SetShapeScale(scale);
    effect->Play();
}

void UIEmojiRainContainer::Unload(bool ifCache) {
    effect = nullptr;  // the loader may hand it to another container
    UIEffectContainer::Unload(ifCache);
}

void UISpineEffectContainer::Describe(Fields<UISpineEffectContainer>& fields) {
    fields.Inherit<UIEffectContainer>();
    fields.Add("_animationName", &UISpineEffectContainer::_animationName);
}

void UISpineEffectContainer::SetAnimationName(std::string name) {
    _animationName = std::move(name);
    TryTriggerSkeletionAnimation();
}

void UISpineEffectContainer::TryTriggerSkeletionAnimation() {
    // Without a player the name just stays stored, and OnEffectLoaded applies it later.
    if (_skeletonAnimation) _skeletonAnimation->SetAnimationName(_animationName);
}

void UISpineEffectContainer::OnEffectLoaded(const Ref<GameObject>& effect) {
    UIEffectContainer::OnEffectLoaded(effect);
    _skeletonAnimation = effect->GetComponentInChildren<SkeletonAnimation>();
    TryTriggerSkeletionAnimation();
}

void UISpineEffectContainer::Unload(bool ifCache) {
    // The player is released before the base class hands its effect back to the loader.
    if (const auto player = std::exchange(_skeletonAnimation, nullptr)) player->SetAnimationName("");
    UIEffectContainer::Unload(ifCache);
}

}  // namespace Tavlo
