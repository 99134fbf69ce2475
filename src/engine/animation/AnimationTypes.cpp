/*
 * Makes the animation components known under their names, and sets up the import of animator
 * controllers from their own kind of file.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/SpringBone.h"
#include "engine/assets/RecordImporter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void RegisterAnimationTypes(ComponentTypes& types) {
    types.Add<Animator>("Animator");
    types.Add<SkeletonAnimation>("SkeletonAnimation");
    types.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    types.Add<SpringBone>("SpringBone");
    // The suffix has two parts, so it singles out controllers among other JSON files.
    Service<AssetImporters>().Add(".controller.json", ImportRecord<AnimatorController>);
}

}  // namespace Morvex
