#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Tavlo {

/// A local pose, or the change of one.
struct TRSData {
    static void Describe(Morvex::Fields<TRSData>& fields);
    void FillLocalData(const Morvex::Transform& t);
    Morvex::Matrix4x4 ToMatrix() const { return Morvex::Math::TRS(T, R, S); }

    Morvex::Vector3 T;
    Morvex::Vector3 S;
    Morvex::Quaternion R;
};

/// What one unit of a slider adds to one bone.
struct TavolCCBoneNameAndTRS {
    static void Describe(Morvex::Fields<TavolCCBoneNameAndTRS>& fields);

    std::string BoneName;
    TRSData AdjustData;
};

/// A shape slider.
struct TavloCCControllerAndOperation {
    static void Describe(Morvex::Fields<TavloCCControllerAndOperation>& fields);

    std::string DisplayName;
    std::string ControllerKey;
    std::vector<TavolCCBoneNameAndTRS> BoneAdjustDatas;
};

/// The shape sliders authored for one skeleton.
class TavloCCControlDataEXScriptableObject final : public Morvex::Asset {
public:
    static void Describe(Morvex::Fields<TavloCCControlDataEXScriptableObject>& fields);

    std::vector<TavloCCControllerAndOperation> AllControllers;
};

}  // namespace Tavlo
