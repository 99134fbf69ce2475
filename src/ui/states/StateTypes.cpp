/*
 * Registers the state components under their class names, so that they can be looked up by string.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/states/StateController.h"
#include "ui/states/UIControllerTargets.h"

namespace Tavlo {

void RegisterStateTypes(Morvex::ComponentTypes& types) {
    // UIControllerTarget has no entry here: it is abstract, so no instance of it could be made.
    types.Add<StateController>("StateController");
    types.Add<UIController>("UIController");
    types.Add<UIControllerActive>("UIControllerActive");
    types.Add<UIControllerPosition>("UIControllerPosition");
    types.Add<UIControllerSize>("UIControllerSize");
    types.Add<UIControllerText>("UIControllerText");
    types.Add<UIControllerI18NText>("UIControllerI18NText");
    types.Add<UIControllerTextStyle>("UIControllerTextStyle");
    types.Add<UIControllerButtonLink>("UIControllerButtonLink");
}

}  // namespace Tavlo
