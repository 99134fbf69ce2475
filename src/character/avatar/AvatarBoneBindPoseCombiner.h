#pragma once

#include <string>
#include <vector>

#include "character/avatar/ControlData.h"

namespace Tavlo {

/// Sums what the sliders do to one bone into a bind pose. With it the bone's vertices are drawn as if the bone had been
/// adjusted, while the bone itself stays where the animation has it.
class AvatarBoneBindPoseCombiner {
public:
    /// The bone's present pose is its rest pose.
    AvatarBoneBindPoseCombiner(const Morvex::Transform& bone, const Morvex::Matrix4x4& parentLocalToRoot);

    void AddBoneAdjustData(const std::string& controllerKey, const TavolCCBoneNameAndTRS& boneAdjustData);
    void SetBoneAdjustControllerValue(const std::string& controllerKey, float controllerValue);
    const Morvex::Matrix4x4& GetCombinedBindPose() const { return _combinedBindPoseMatrix; }

private:
    struct Adjustment {
        std::string controllerKey;
        TRSData perUnit;
        float value = 0;
    };

    Adjustment* Find(const std::string& controllerKey);
    void UpdateCombinedBindPoseMatrix();

    TRSData _originLocalTRS;
    Morvex::Matrix4x4 _parentToBone;
    Morvex::Matrix4x4 _restBindPose;
    std::vector<Adjustment> _boneAdjustDataDic;  // rotations multiply in this order
    Morvex::Matrix4x4 _combinedBindPoseMatrix;
};

}  // namespace Tavlo
