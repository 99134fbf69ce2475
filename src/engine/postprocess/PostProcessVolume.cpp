/*
 * Keeps a shared list of the enabled volumes and blends their exposure for a layer mask and a
 * trigger. Volumes enter and leave the list as they are enabled and disabled. Blend sorts it, then
 * moves the result towards each matching profile in turn by the weight that the volume has at the
 * trigger.
 */
#include "engine/postprocess/PostProcessVolume.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Morvex {
namespace {

struct EnabledVolumes {
    std::vector<Ref<PostProcessVolume>> volumes;
};

}  // namespace

void ColorGrading::Describe(Fields<ColorGrading>& fields) { fields.Add("postExposure", &ColorGrading::postExposure); }

void PostProcessProfile::Describe(Fields<PostProcessProfile>& fields) {
    fields.Add("colorGrading", &PostProcessProfile::colorGrading);
}

void PostProcessVolume::Describe(Fields<PostProcessVolume>& fields) {
    fields.Add("sharedProfile", &PostProcessVolume::sharedProfile);
    fields.Add("isGlobal", &PostProcessVolume::isGlobal);
    fields.Add("weight", &PostProcessVolume::weight);
    fields.Add("priority", &PostProcessVolume::priority);
    fields.Add("blendDistance", &PostProcessVolume::blendDistance);
}

void PostProcessVolume::OnEnable() { Service<EnabledVolumes>().volumes.push_back(this); }

void PostProcessVolume::OnDisable() { std::erase(Service<EnabledVolumes>().volumes, this); }

void PostProcessVolume::OnDestroy() { DestroyImmediate(_ownProfile); }

// Once the copy exists Blend reads it in place of sharedProfile, so assigning another
// sharedProfile no longer changes the picture.
Ref<PostProcessProfile> PostProcessVolume::profile() {
    if (_ownProfile) return _ownProfile;
    _ownProfile = Create<PostProcessProfile>();
    if (sharedProfile) FieldsOf<PostProcessProfile>().Copy(_ownProfile.get(), sharedProfile.get(), {});
    return _ownProfile;
}

float PostProcessVolume::WeightAt(const Ref<Transform>& trigger) const {
    if (isGlobal) return weight;
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!trigger || !collider || !collider->isActiveAndEnabled()) return 0;
    const Bounds bounds = collider->bounds();
    const float distance =
        glm::distance(trigger->position(), glm::clamp(trigger->position(), bounds.min(), bounds.max()));
    // At distance 0 the weight is full without dividing by the blend distance, which may be 0.
    // With a blendDistance of 4, a trigger 1 away gets (1 - 4) / (0 - 4) = 0.75 of the weight.
    return distance > 0 ? weight * Math::InverseLerp(blendDistance, 0, distance) : weight;
}

ColorGrading PostProcessVolume::Blend(int layerMask, const Ref<Transform>& trigger) {
    std::vector<Ref<PostProcessVolume>>& volumes = Service<EnabledVolumes>().volumes;
    // The instance ID settles equal priorities, so the result doesn't depend on the order in which
    // volumes were enabled.
    std::ranges::sort(volumes, {}, [](const Ref<PostProcessVolume>& volume) {
        return std::pair(volume->priority, volume->GetInstanceID());
    });
    ColorGrading blended;
    for (const Ref<PostProcessVolume>& volume : volumes) {
        const Ref<PostProcessProfile>& profile = volume->_ownProfile ? volume->_ownProfile : volume->sharedProfile;
        if (!profile || !profile->colorGrading || !Layers::Contains(layerMask, volume->gameObject()->layer())) continue;
        // Later volumes override earlier ones by their weight: exposure 2 at weight 1 gives 2,
        // then exposure 0 at weight 0.5 brings it to 1.
        blended.postExposure =
            Math::Lerp(blended.postExposure, profile->colorGrading->postExposure, volume->WeightAt(trigger));
    }
    return blended;
}

}  // namespace Morvex
