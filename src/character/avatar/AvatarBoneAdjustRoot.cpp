/*
 * Turns slider values into bind poses for an avatar's bones and announces the changes to the
 * listening parts. Creation records the bones' matrices relative to the root bone, indexes the
 * sliders by key and builds one combiner for each adjusted bone that the avatar has. Setting a
 * slider updates the combiners of the bones it names, then passes each combined pose to the
 * listeners. Parts that join later query the combiners themselves.
 */
#include "character/avatar/AvatarBoneAdjustRoot.h"

#include <algorithm>

#include "character/avatar/AvatarRoot.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

std::string TextOf(const Ref<IAvatarBoneAdjustPart>& listener) {
    const Object* object = listener.object();
    return object ? fmt::format("{} ({})", object->name(), TypeName(typeid(*object))) : "null";
}

}  // namespace

void AvatarBoneAdjustRoot::Describe(Fields<AvatarBoneAdjustRoot>& fields) {
    fields.Add("_controllerListAsset", &AvatarBoneAdjustRoot::_controllerListAsset);
}

void AvatarBoneAdjustRoot::OnCreate() {
    // A root that is disabled or has no list leaves both dictionaries empty, so slider writes are
    // ignored and bone lookups return null.
    if (!enabled() || !_controllerListAsset) return;
    AvatarRoot& avatar = *GetComponent<AvatarRoot>();

    Matrices localToRoot;
    // Multiplying by this matrix removes the avatar's place in the world: with an unrotated,
    // unscaled root at x = 10, a bone at x = 12 is recorded at x = 2.
    const Matrix4x4 worldToRoot = avatar._rootBone->worldToLocalMatrix();
    for (const Ref<Transform>& bone : avatar._bones) {
        // Later lookups go by bone name, so a repeated name would make one of the two bones
        // unreachable; creation fails instead.
        if (!localToRoot.emplace(bone->name(), worldToRoot * bone->localToWorldMatrix()).second) {
            throw Error("{} has two bones named \"{}\"", name(), bone->name());
        }
    }
    for (const TavloCCControllerAndOperation& controller : _controllerListAsset->AllControllers) {
        if (!_boneAdjustControllerDic.emplace(controller.ControllerKey, Slider{controller}).second) {
            throw Error("{} has two sliders with the key \"{}\"", name(), controller.ControllerKey);
        }
    }
    // This second pass starts once all keys are known to be unique, so each combiner's data can be
    // told apart by slider key.
    for (const TavloCCControllerAndOperation& controller : _controllerListAsset->AllControllers) {
        for (const TavolCCBoneNameAndTRS& entry : controller.BoneAdjustDatas) {
            // Several sliders may adjust the same bone. The first one creates the combiner and the
            // others add their data to it.
            if (!_boneBindPoseCombinerDic.contains(entry.BoneName)) AddCombiner(avatar, localToRoot, entry.BoneName);
            if (const auto combiner = FindBoneAdjustDataCombiner(entry.BoneName))
                combiner->AddBoneAdjustData(controller.ControllerKey, entry);
        }
    }
}

void AvatarBoneAdjustRoot::AddCombiner(AvatarRoot& avatar, const Matrices& localToRoot, const std::string& boneName) {
    const Ref<Transform> bone = avatar.FindBone(boneName);
    // A slider may name a bone that this avatar lacks. No combiner is made then, and its data for
    // that bone is skipped.
    if (!bone) return;
    // The combiner needs the parent's matrix relative to the root, so an adjusted bone whose
    // parent is absent or not among the avatar's bones is an error.
    const auto parent = bone->parent() ? localToRoot.find(bone->parent()->name()) : localToRoot.end();
    if (parent == localToRoot.end()) throw Error("the parent of \"{}\" is no bone of {}", boneName, name());
    _boneBindPoseCombinerDic[boneName] = std::make_shared<AvatarBoneBindPoseCombiner>(*bone, parent->second);
}

void AvatarBoneAdjustRoot::SetBoneAdjustControllerValue(const std::string& controllerKey, float controllerValue) {
    const auto found = _boneAdjustControllerDic.find(controllerKey);
    // The exchange stores the new value and returns the old one. Going from 0.5 to 0.5 stops here,
    // while 0.5 to 0.8 goes on with 0.8 already stored.
    if (found == _boneAdjustControllerDic.end() ||
        std::exchange(found->second.value, controllerValue) == controllerValue)
        return;
    for (const TavolCCBoneNameAndTRS& entry : found->second.controller.BoneAdjustDatas) {
        const auto combiner = FindBoneAdjustDataCombiner(entry.BoneName);
        if (!combiner) {
            Log::Error("SetBoneAdjustControllerFactor:combiner is Not Existed!!boneName = {}", entry.BoneName);
            // One missing bone does not stop the slider from moving its other bones.
            continue;
        }
        // The combiner must take the value before the loop below reads the combined pose, or
        // listeners would receive the previous shape.
        combiner->SetBoneAdjustControllerValue(controllerKey, controllerValue);
        // The loop walks the list itself, so a listener must not add or remove listeners from
        // within OnBoneAdjusted.
        for (const auto& listener : _boneAdjustListeners) {
            if (listener) listener->OnBoneAdjusted(entry.BoneName, combiner->GetCombinedBindPose());
        }
    }
}

float AvatarBoneAdjustRoot::GetBoneAdjustControllerValue(const std::string& controllerKey) const {
    const auto found = _boneAdjustControllerDic.find(controllerKey);
    // An unknown key also gives 0, so use FindBoneAdjustController to tell it from a slider
    // resting at 0.
    return found == _boneAdjustControllerDic.end() ? 0 : found->second.value;
}

std::optional<TavloCCControllerAndOperation> AvatarBoneAdjustRoot::FindBoneAdjustController(
    const std::string& controllerKey) const {
    const auto found = _boneAdjustControllerDic.find(controllerKey);
    // The caller gets a copy of the slider's definition, so changing it does not affect this root.
    return found == _boneAdjustControllerDic.end() ? std::nullopt : std::optional(found->second.controller);
}

std::shared_ptr<AvatarBoneBindPoseCombiner> AvatarBoneAdjustRoot::FindBoneAdjustDataCombiner(
    const std::string& boneName) const {
    const auto found = _boneBindPoseCombinerDic.find(boneName);
    return found == _boneBindPoseCombinerDic.end() ? nullptr : found->second;
}

void AvatarBoneAdjustRoot::AddBoneAdjustListener(const Ref<IAvatarBoneAdjustPart>& listener) {
    // A second entry would make the part receive each change twice, so the duplicate is logged and
    // refused.
    if (std::ranges::count(_boneAdjustListeners, listener) > 0) {
        return Log::Error("AddBoneAdjustListener:listener Is Already Existed!! listener = {}", TextOf(listener));
    }
    _boneAdjustListeners.push_back(listener);
}

void AvatarBoneAdjustRoot::RemoveBoneAdjustListener(const Ref<IAvatarBoneAdjustPart>& listener) {
    // std::erase returns how many entries it removed, so 0 means the listener was not registered;
    // the list is then unchanged.
    if (std::erase(_boneAdjustListeners, listener) == 0) {
        Log::Error("RemoveBoneAdjustListener:listener Is Not Existed!! listener = {}", TextOf(listener));
    }
}

}  // namespace Tavlo
