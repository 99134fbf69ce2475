/*
 * Declares a store of slider values filed by controller key beside a store of bind-pose combiners
 * filed by bone name. A slider's definition lists the bones it changes, so one slider can concern
 * several combiners, and several sliders can meet in one combiner. Listeners receive a bone's name
 * together with a matrix, not the slider that caused it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "character/avatar/AvatarBoneBindPoseCombiner.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

class AvatarRoot;

class IAvatarBoneAdjustPart {
public:
    virtual void OnBoneAdjusted(const std::string& boneName, const Morvex::Matrix4x4& bindPose) = 0;

protected:
    // Protected and not virtual, so a part cannot be deleted through this interface.
    ~IAvatarBoneAdjustPart() = default;
};

/// An avatar's shape sliders, beside its AvatarRoot. They are set up once, at creation, from the pose of that moment.
class AvatarBoneAdjustRoot final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AvatarBoneAdjustRoot>& fields);

    /// A key that is no slider's is ignored, and reads as 0.
    void SetBoneAdjustControllerValue(const std::string& controllerKey, float controllerValue);
    float GetBoneAdjustControllerValue(const std::string& controllerKey) const;
    // Hands back a copy, so editing the result does not change the stored slider.
    std::optional<TavloCCControllerAndOperation> FindBoneAdjustController(const std::string& controllerKey) const;
    // The shared pointer keeps a combiner alive for its holder even after the map lets go of it.
    std::shared_ptr<AvatarBoneBindPoseCombiner> FindBoneAdjustDataCombiner(const std::string& boneName) const;

    void AddBoneAdjustListener(const Morvex::Ref<IAvatarBoneAdjustPart>& listener);
    void RemoveBoneAdjustListener(const Morvex::Ref<IAvatarBoneAdjustPart>& listener);

    Morvex::Ref<TavloCCControlDataEXScriptableObject> _controllerListAsset;

private:
    // The value starts at 0, as an Adjustment's does in the combiner, which is the unadjusted
    // shape.
    struct Slider {
        TavloCCControllerAndOperation controller;
        float value = 0;
    };
    using Matrices = std::map<std::string, Morvex::Matrix4x4>;

    void OnCreate() override;
    void AddCombiner(AvatarRoot& avatar, const Matrices& localToRoot, const std::string& boneName);

    std::map<std::string, Slider> _boneAdjustControllerDic;
    std::map<std::string, std::shared_ptr<AvatarBoneBindPoseCombiner>> _boneBindPoseCombinerDic;
    std::vector<Morvex::Ref<IAvatarBoneAdjustPart>> _boneAdjustListeners;
};

}  // namespace Tavlo
