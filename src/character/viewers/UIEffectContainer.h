#pragma once

#include <string>

#include "character/viewers/UIModelRenderer.h"

namespace Morvex {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Morvex

namespace Tavlo {

/// A model renderer that loads its model by asset id while it is enabled, and gives it back to the loader.
class UIEffectContainer : public UIModelRenderer {
public:
    static void Describe(Morvex::Fields<UIEffectContainer>& fields);

    const std::string& assetId() const { return _assetId; }
    /// The effect shown so far goes to the loader's cache, also for the same id.
    void SetAssetId(std::string assetId);

protected:
    virtual void Unload(bool ifCache);
    virtual void OnEffectLoaded(const Morvex::Ref<Morvex::GameObject>& effect);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Load();

    std::string _assetId;
    int _loadSerial = 0;
};

/// Shows a falling particle effect, with the next of a list of hand-picked seeds each time.
class UIEmojiRainContainer final : public UIEffectContainer {
public:
    static void Describe(Morvex::Fields<UIEmojiRainContainer>& fields);

    /// Of the shape that emits.
    void SetShapeScale(Morvex::Vector3 shapeScale);

private:
    void Unload(bool ifCache) override;
    void OnEffectLoaded(const Morvex::Ref<Morvex::GameObject>& loaded) override;

    Morvex::Vector3 scale{0.1f, 5, 2};
    Morvex::Ref<Morvex::ParticleSystem> effect;
};

/// Shows a skeletal effect and starts a named animation on it.
class UISpineEffectContainer final : public UIEffectContainer {
public:
    static void Describe(Morvex::Fields<UISpineEffectContainer>& fields);

    const std::string& animationName() const { return _animationName; }
    void SetAnimationName(std::string name);

private:
    void Unload(bool ifCache) override;
    void OnEffectLoaded(const Morvex::Ref<Morvex::GameObject>& effect) override;
    void TryTriggerSkeletionAnimation();

    std::string _animationName;
    Morvex::Ref<Morvex::SkeletonAnimation> _skeletonAnimation;
};

}  // namespace Tavlo
