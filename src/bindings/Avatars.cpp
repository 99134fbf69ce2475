/*
 * Makes the avatar, makeup and animation types known to Lua, all in the one module modules.tavlo.
 * Components are registered as classes with Behaviour as their base, small data records as values,
 * and a free function goes into a table. Nothing is computed here: each entry ties a script name
 * to the address of a C++ member, or to a small lambda where the signature needs adapting.
 */
#include "bindings/Binding.h"
#include "character/avatar/AvatarAnimation.h"
#include "character/avatar/AvatarBoneAdjustPart.h"
#include "character/avatar/AvatarMakeupRoot.h"
#include "character/avatar/AvatarRoot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"

namespace Tavlo {

void BindAvatars(const Modules& modules) {
    // The string is the name that scripts use, and the member pointer is what the compiler checks.
    // Renaming the C++ member alone fails to build until this line follows, but changing the
    // string builds and breaks the scripts that use the old name. Members with a leading
    // underscore are exposed without it.
    modules.tavlo.Class<AvatarRoot, Behaviour>("AvatarRoot")
        .Method("FindBone", &AvatarRoot::FindBone)
        .Method("SetDynamicBonesEnabled", &AvatarRoot::SetDynamicBonesEnabled)
        .Field("bones", &AvatarRoot::_bones)
        .Field("rootBone", &AvatarRoot::_rootBone);

    modules.tavlo.Class<AvatarPart, Behaviour>("AvatarPart")
        .Field("skinnedMeshRenderer", &AvatarPart::_skinnedMeshRenderer)
        .Field("boneNames", &AvatarPart::_boneNames)
        .Field("rootBoneName", &AvatarPart::_rootBoneName);

    // Methods are bound by their bare address, so adding an overload of one makes the address
    // ambiguous and calls for a cast here.
    modules.tavlo.Class<AnimationOverrider, Behaviour>("AnimationOverrider")
        .Method("OverrideAnimation", &AnimationOverrider::OverrideAnimation)
        .Field("overrideAnimationClips", &AnimationOverrider::_overrideAnimationClips);

    modules.tavlo.Class<AnimationEventListener, Behaviour>("AnimationEventListener")
        .Method("OnAnimationEvent", &AnimationEventListener::OnAnimationEvent)
        .Field("animationEventCallback", &AnimationEventListener::animationEventCallback);

    modules.tavlo.Class<AnimationClipHolder, Behaviour>("AnimationClipHolder")
        .Field("animationClip", &AnimationClipHolder::animationClip);

    modules.tavlo.Table("Utility").Static("TryGetAnimatorStateTime", &Utility::TryGetAnimatorStateTime);

    modules.tavlo.Value<TRSData>("TRSData")
        .Property("T", &TRSData::T)
        .Property("S", &TRSData::S)
        .Property("R", &TRSData::R);

    // The spelling "Tavol" is that of the C++ type as well, and differs from the "Tavlo" of the
    // types below. Correcting only the string would change the name for scripts.
    modules.tavlo.Value<TavolCCBoneNameAndTRS>("TavolCCBoneNameAndTRS")
        .Property("BoneName", &TavolCCBoneNameAndTRS::BoneName)
        .Property("AdjustData", &TavolCCBoneNameAndTRS::AdjustData);

    modules.tavlo.Value<TavloCCControllerAndOperation>("TavloCCControllerAndOperation")
        .Property("DisplayName", &TavloCCControllerAndOperation::DisplayName)
        .Property("ControllerKey", &TavloCCControllerAndOperation::ControllerKey)
        .Property("BoneAdjustDatas", &TavloCCControllerAndOperation::BoneAdjustDatas);

    modules.tavlo.Class<TavloCCControlDataEXScriptableObject, Object>("TavloCCControlDataEXScriptableObject")
        .Property("AllControllers", &TavloCCControlDataEXScriptableObject::AllControllers);

    // Registered without a base, unlike the components around it, so it gets nothing of Behaviour.
    modules.tavlo.Class<AvatarBoneBindPoseCombiner>("AvatarBoneBindPoseCombiner")
        .Method("GetCombinedBindPose", &AvatarBoneBindPoseCombiner::GetCombinedBindPose);

    // Exposes no members of its own, but scripts pass such parts to the two listener methods of
    // AvatarBoneAdjustRoot below.
    modules.tavlo.Class<AvatarBoneAdjustPart, Behaviour>("AvatarBoneAdjustPart");

    // The two lambdas take the part by reference and hand on its address, since the root's methods
    // expect a pointer.
    modules.tavlo.Class<AvatarBoneAdjustRoot, Behaviour>("AvatarBoneAdjustRoot")
        .Method("SetBoneAdjustControllerValue", &AvatarBoneAdjustRoot::SetBoneAdjustControllerValue)
        .Method("GetBoneAdjustControllerValue", &AvatarBoneAdjustRoot::GetBoneAdjustControllerValue)
        .Method("FindBoneAdjustController", &AvatarBoneAdjustRoot::FindBoneAdjustController)
        .Method("FindBoneAdjustDataCombiner", &AvatarBoneAdjustRoot::FindBoneAdjustDataCombiner)
        .Method("AddBoneAdjustListener",
                [](AvatarBoneAdjustRoot& root, AvatarBoneAdjustPart& part) { root.AddBoneAdjustListener(&part); })
        .Method("RemoveBoneAdjustListener",
                [](AvatarBoneAdjustRoot& root, AvatarBoneAdjustPart& part) { root.RemoveBoneAdjustListener(&part); })
        .Field("controllerListAsset", &AvatarBoneAdjustRoot::_controllerListAsset);

    using enum AvatarMakeupPart;
    // The pairs are written by hand, so a new enumerator stays without a name in Lua until it is
    // added here. The enumerators need no prefix because of the using enum above, which also puts
    // short names such as Body and Face in scope for the rest of the function.
    modules.tavlo.Enum<AvatarMakeupPart>("AvatarMakeupPart",
                                         {{"Body", Body},
                                          {"Eye", Eye},
                                          {"Face", Face},
                                          {"Eyebrow", Eyebrow},
                                          {"EyeShadow", EyeShadow},
                                          {"Rouge", Rouge},
                                          {"Lip", Lip},
                                          {"Mustache", Mustache}},
                                         Lua::Module::Accepts::AnyNumber);

    modules.tavlo.Class<AvatarMakeupRoot, Behaviour>("AvatarMakeupRoot")
        .Method("GetPartTexture", &AvatarMakeupRoot::GetPartTexture)
        .Method("SetPartTexture", &AvatarMakeupRoot::SetPartTexture)
        .Field("skinnedMeshRenderer", &AvatarMakeupRoot::_skinnedMeshRenderer);

    // Both textures are bound as plain fields, with no method to go through, unlike the part
    // textures of AvatarMakeupRoot above.
    modules.tavlo.Class<AvatarMakeupSkinTextureHolder, Behaviour>("AvatarMakeupSkinTextureHolder")
        .Field("bodyTexture", &AvatarMakeupSkinTextureHolder::bodyTexture)
        .Field("faceTexture", &AvatarMakeupSkinTextureHolder::faceTexture);
}

}  // namespace Tavlo
