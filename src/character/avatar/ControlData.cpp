/*
 * Names the fields of the slider data for the engine, from the asset down to a single bone's
 * change, and reads a transform's local pose into the same form.
 */
#include "character/avatar/ControlData.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Tavlo {

using namespace Morvex;

void TRSData::Describe(Fields<TRSData>& fields) {
    fields.Add("T", &TRSData::T);
    fields.Add("S", &TRSData::S);
    fields.Add("R", &TRSData::R);
}

// The values follow the order in which the members are declared: position, scale, rotation.
// Math::TRS takes rotation before scale, so the two orders must not be confused.
void TRSData::FillLocalData(const Transform& t) { *this = {t.localPosition(), t.localScale(), t.localRotation()}; }

void TavolCCBoneNameAndTRS::Describe(Fields<TavolCCBoneNameAndTRS>& fields) {
    fields.Add("BoneName", &TavolCCBoneNameAndTRS::BoneName);
    fields.Add("AdjustData", &TavolCCBoneNameAndTRS::AdjustData);
}

void TavloCCControllerAndOperation::Describe(Fields<TavloCCControllerAndOperation>& fields) {
    fields.Add("DisplayName", &TavloCCControllerAndOperation::DisplayName);
    fields.Add("ControllerKey", &TavloCCControllerAndOperation::ControllerKey);
    fields.Add("BoneAdjustDatas", &TavloCCControllerAndOperation::BoneAdjustDatas);
}

// The sliders nest: the asset lists controllers, and each of these lists bones with their changes.
void TavloCCControlDataEXScriptableObject::Describe(Fields<TavloCCControlDataEXScriptableObject>& fields) {
    fields.Add("AllControllers", &TavloCCControlDataEXScriptableObject::AllControllers);
}

}  // namespace Tavlo
