/*
 * Turns slider values into one replacement bind pose for a bone. The constructor freezes the rest
 * pose and two inverse matrices. Each slider is then registered once under its key, and a later
 * change of its value rebuilds the matrix from the rest pose, so rounding errors do not build up
 * over many changes.
 */
#include "character/avatar/AvatarBoneBindPoseCombiner.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Tavlo {

using namespace Morvex;

// The product inverse(local) * inverse(parent) equals inverse(parent * local), which takes a
// vertex from root space to the resting bone. The update comes last because it reads all three
// values set before it.
AvatarBoneBindPoseCombiner::AvatarBoneBindPoseCombiner(const Transform& bone, const Matrix4x4& parentLocalToRoot) {
    _originLocalTRS.FillLocalData(bone);
    _parentToBone = glm::inverse(_originLocalTRS.ToMatrix());
    _restBindPose = _parentToBone * glm::inverse(parentLocalToRoot);
    UpdateCombinedBindPoseMatrix();
}

// The pointer leads into the vector, so it holds only until the next AddBoneAdjustData.
AvatarBoneBindPoseCombiner::Adjustment* AvatarBoneBindPoseCombiner::Find(const std::string& controllerKey) {
    const auto found = std::ranges::find(_boneAdjustDataDic, controllerKey, &Adjustment::controllerKey);
    return found == _boneAdjustDataDic.end() ? nullptr : &*found;
}

void AvatarBoneBindPoseCombiner::AddBoneAdjustData(const std::string& controllerKey,
                                                   const TavolCCBoneNameAndTRS& boneAdjustData) {
    // The first entry for a key stays and a second is refused, since Find would never reach it.
    if (Find(controllerKey)) {
        return Log::Error("AddBoneAdjustData:BoneAdjustData of controllerKey Is Already Existed!!controllerKey = {}",
                          controllerKey);
    }
    // Its value starts at 0 and adds nothing, so the matrix need not be rebuilt here.
    _boneAdjustDataDic.push_back({controllerKey, boneAdjustData.AdjustData});
}

void AvatarBoneBindPoseCombiner::SetBoneAdjustControllerValue(const std::string& controllerKey, float controllerValue) {
    Adjustment* adjustment = Find(controllerKey);
    if (!adjustment) {
        return Log::Error("AddBoneAdjustData:BoneAdjustData of controllerKey Is Not Existed!!controllerKey = {}",
                          controllerKey);
    }
    if (std::exchange(adjustment->value, controllerValue) != controllerValue) UpdateCombinedBindPoseMatrix();
}

// Moves and scales add up: a rest scale of 1 with 0.4 per unit at value -0.5 gives 0.8. With every
// value at 0, the first two factors cancel and the rest bind pose remains.
void AvatarBoneBindPoseCombiner::UpdateCombinedBindPoseMatrix() {
    TRSData adjusted = _originLocalTRS;
    for (const auto& [key, perUnit, value] : _boneAdjustDataDic) {
        adjusted.T += perUnit.T * value;
        adjusted.S += perUnit.S * value;
        // The sign picks the direction and the size picks the amount, so -0.5 of a 30 degree turn
        // becomes 15 degrees the other way.
        adjusted.R *= Math::Slerp(Quaternion(), value < 0 ? Math::Inverse(perUnit.R) : perUnit.R, std::abs(value));
    }
    // The root's place in the world cancels out. Leaving it out keeps the pose exact on a far stage and at scale 0.
    _combinedBindPoseMatrix = _parentToBone * adjusted.ToMatrix() * _restBindPose;
}

}  // namespace Tavlo
