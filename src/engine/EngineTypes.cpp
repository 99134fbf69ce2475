/*
 * Fills the table of component types when an engine starts: Transform directly, the rest through
 * one registration function for each area of the engine.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/browser/BrowserTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/text/TextTypes.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/postprocess/PostProcessTypes.h"
#include "engine/rig/RigTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/video/VideoTypes.h"

namespace Morvex {

// The Engine constructor calls this after it has made the object store and the frame loop and
// before it starts input, so the functions called here can count on the first two but not on
// input.
void RegisterEngineTypes(ComponentTypes& types) {
    // Stored records name components as they are named here.
    types.Add<Transform>("Transform");

    // A new area has to be added to this list, or this call leaves its types unregistered.
    RegisterAnimationTypes(types);
    RegisterAssetTypes();
    RegisterAudioTypes(types);
    RegisterBrowserTypes(types);
    RegisterCanvasTypes(types);
    RegisterGraphicsTypes(types);
    RegisterInputTypes(types);
    RegisterNavigationTypes(types);
    RegisterParticleTypes(types);
    RegisterPhysicsTypes(types);
    RegisterPostProcessTypes(types);
    RegisterRigTypes(types);
    RegisterTextTypes(types);
    RegisterTimelineTypes(types);
    RegisterVideoTypes(types);
}

}  // namespace Morvex
