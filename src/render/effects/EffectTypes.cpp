/*
 * Registers the scene effect components with the engine's type registry, each under a string equal
 * to its class name. The string is a literal of its own, so renaming a class does not change the
 * name it is registered under. A new component of these effects needs its header included above
 * and a line in the function below. Shared bases such as MaterialCurveBase and plain records such
 * as CurveItem are left out, since they are not components to be added by themselves.
 */
#include "render/effects/EffectTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "render/effects/EffectHelpers.h"
#include "render/effects/EffectLod.h"
#include "render/effects/EffectMotion.h"
#include "render/effects/FX_PropertyAnimSimu.h"
#include "render/effects/MaterialCurves.h"
#include "render/effects/SceneObjectControl.h"
#include "render/effects/SceneObjectLocator.h"

namespace Tavlo {

void RegisterSceneEffectTypes(Morvex::ComponentTypes& types) {
    types.Add<SceneObjectControl>("SceneObjectControl");
    types.Add<SceneObjectControlGroup>("SceneObjectControlGroup");
    types.Add<SceneObjectLocator>("SceneObjectLocator");
    types.Add<EffectMatCurveController>("EffectMatCurveController");
    types.Add<MatCurveController>("MatCurveController");
    types.Add<FX_PropertyAnimSimu>("FX_PropertyAnimSimu");
    types.Add<EffectLodManager>("EffectLodManager");
    types.Add<EffectLodAgent>("EffectLodAgent");
    types.Add<EffectDelayToPlay>("EffectDelayToPlay");
    types.Add<ParticleScale>("ParticleScale");
    types.Add<MeshSortingOrder>("MeshSortingOrder");
    types.Add<TrailRendererPartner>("TrailRendererPartner");
    types.Add<RendererSortLayerViewer>("RendererSortLayerViewer");
    types.Add<RootMo>("RootMo");
    types.Add<EffectMotionHelper>("EffectMotionHelper");
    types.Add<EffectRotationLockHelper>("EffectRotationLockHelper");
    types.Add<EffectVerticalBillboardHelper>("EffectVerticalBillboardHelper");
    types.Add<SimpleBillboard>("SimpleBillboard");
    types.Add<SimplePatrol>("SimplePatrol");
    types.Add<FaceMainCamera>("FaceMainCamera");
    types.Add<Rotate>("Rotate");
}

}  // namespace Tavlo
