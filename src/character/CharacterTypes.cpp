/*
 * Registers the character, camera, input and viewer components under the names by which they can
 * be looked up, and adds an importer for slider files. Registration creates no component: it ties
 * a name to a C++ type for later use. The calls are independent of one another, so their order
 * within the function follows subject and alphabet, not need.
 */
#include "character/CharacterTypes.h"

#include "character/avatar/AvatarAnimation.h"
#include "character/avatar/AvatarBoneAdjustPart.h"
#include "character/avatar/AvatarMakeupRoot.h"
#include "character/avatar/AvatarRoot.h"
#include "character/avatar/LocalRoleContainer.h"
#include "character/camera/ClothModelCameraManager.h"
#include "character/camera/MainCameraInput.h"
#include "character/input/FingerPostureListener.h"
#include "character/input/ScreenPicking.h"
#include "character/input/ShortCutManager.h"
#include "character/input/UIJoystick.h"
#include "character/viewers/UIEffectContainer.h"
#include "character/viewers/UIModelContainer.h"
#include "character/viewers/UIModelViewport.h"
#include "engine/assets/RecordImporter.h"
#include "engine/scene/ComponentTypes.h"

namespace Tavlo {

using namespace Morvex;

void RegisterCharacterTypes(ComponentTypes& types) {
    // The name is passed separately from the type, so a class can be renamed in C++ while its
    // registered name stays the same. Data that refers to the old name would otherwise no longer
    // match.
    types.Add<AnimationClipHolder>("AnimationClipHolder");
    types.Add<AnimationEventListener>("AnimationEventListener");
    types.Add<AnimationOverrider>("AnimationOverrider");
    types.Add<AvatarBoneAdjustPart>("AvatarBoneAdjustPart");
    // Registration adds no companions. AvatarBoneAdjustRoot expects an AvatarRoot on its own
    // object and AvatarBoneAdjustPart an AvatarPart, and both use them at creation without a null
    // check.
    types.Add<AvatarBoneAdjustRoot>("AvatarBoneAdjustRoot");
    types.Add<AvatarMakeupRoot>("AvatarMakeupRoot");
    types.Add<AvatarMakeupSkinTextureHolder>("AvatarMakeupSkinTextureHolder");
    types.Add<AvatarPart>("AvatarPart");
    types.Add<AvatarRoot>("AvatarRoot");
    types.Add<LocalRoleContainer>("LocalRoleContainer");

    types.Add<UIEffectContainer>("UIEffectContainer");
    types.Add<UIEmojiRainContainer>("UIEmojiRainContainer");
    types.Add<UIModelContainer>("UIModelContainer");
    types.Add<UIModelRenderer>("UIModelRenderer");
    types.Add<UIModelViewport>("UIModelViewport");
    types.Add<UISpineEffectContainer>("UISpineEffectContainer");

    types.Add<ClothModelCameraManager>("ClothModelCameraManager");
    types.Add<MainCameraController>("MainCameraController");
    types.Add<MainCameraDesignController>("MainCameraDesignController");
    types.Add<MainCameraDistanceScaler>("MainCameraDistanceScaler");
    types.Add<MainCameraRotator>("MainCameraRotator");

    types.Add<FingerPostureListener>("FingerPostureListener");
    types.Add<NavMeshProjector>("NavMeshProjector");
    types.Add<ScreenDragListener>("ScreenDragListener");
    types.Add<ScreenPickListener>("ScreenPickListener");
    types.Add<ScreenPickManager>("ScreenPickManager");
    types.Add<ShortCutManager>("ShortCutManager");
    types.Add<UIJoystick>("UIJoystick");

    // The importer goes to the AssetImporters service rather than to the types argument, so that
    // service must exist before this function is called. The function is passed uncalled and is
    // chosen by the file name's ending.
    Service<AssetImporters>().Add(".sliders.json", ImportRecord<TavloCCControlDataEXScriptableObject>);
}

}  // namespace Tavlo
