/*
 * Switches the detail objects of effects by one scene-wide level, which the latest manager created
 * provides.
 */
#include "render/effects/EffectLod.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void EffectLodManager::Describe(Fields<EffectLodManager>& fields) {
    fields.Add("_lodLevel", &EffectLodManager::_lodLevel);
    fields.Add("_isUseDistort", &EffectLodManager::_isUseDistort);
}

void EffectLodManager::SetLoadEnableByLevel(const Ref<GameObject>& lod1, const Ref<GameObject>& lod2,
                                            const Ref<GameObject>& niuQu) const {
    // A level out of range leaves the objects as they are. Level 2 shows lod1 alone; level 3 adds
    // lod2, and niuQu too if distortion is on.
    if (_lodLevel < 1 || _lodLevel > 3) return;
    if (lod1) lod1->SetActive(_lodLevel >= 2);
    if (lod2) lod2->SetActive(_lodLevel == 3);
    if (niuQu) niuQu->SetActive(_lodLevel == 3 && _isUseDistort);
}

void EffectLodManager::OnCreate() {
    // A second manager is reported but still takes over as the instance.
    if (Instance()) Log::Error("_instance is not null");
    s_Instance = this;
}

void EffectLodAgent::Describe(Fields<EffectLodAgent>& fields) {
    fields.Add("_lod1", &EffectLodAgent::_lod1);
    fields.Add("_lod2", &EffectLodAgent::_lod2);
    fields.Add("_niuQu", &EffectLodAgent::_niuQu);
}

}  // namespace Tavlo
