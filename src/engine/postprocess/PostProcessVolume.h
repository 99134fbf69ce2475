#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

struct ColorGrading {
    static void Describe(Fields<ColorGrading>& fields);

    /// In stops: each doubles the light.
    float postExposure = 0;
};

/// The effects that a volume asks for. An absent one is left as other volumes have it.
class PostProcessProfile final : public Asset {
public:
    static void Describe(Fields<PostProcessProfile>& fields);

    std::shared_ptr<ColorGrading> colorGrading;
};

/// Gives a profile to the post-processing layers that watch its scene layer: to all of them when it is global, else to
/// those whose trigger is in or near the bounds of the collider beside it.
class PostProcessVolume final : public Behaviour {
public:
    static void Describe(Fields<PostProcessVolume>& fields);

    /// The enabled volumes of these layers blended at the trigger, the highest priority last. Without a trigger only
    /// the global ones count.
    static ColorGrading Blend(int layerMask, const Ref<Transform>& trigger);

    /// The volume's own copy of the shared profile, made on first use and released with the volume.
    Ref<PostProcessProfile> profile();

    Ref<PostProcessProfile> sharedProfile;
    bool isGlobal = false;
    float weight = 1;
    float priority = 0;
    /// How far outside the bounds the effect fades out.
    float blendDistance = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    float WeightAt(const Ref<Transform>& trigger) const;

    Ref<PostProcessProfile> _ownProfile;
};

}  // namespace Morvex
