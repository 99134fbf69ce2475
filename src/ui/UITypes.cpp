/*
 * Gathers the registration of the UI's component types into one call, passing the same
 * ComponentTypes object to each group's function in turn.
 */
#include "ui/UITypes.h"

namespace Tavlo {

// One for each subfolder.
void RegisterDragTypes(Morvex::ComponentTypes& types);
void RegisterListTypes(Morvex::ComponentTypes& types);
void RegisterMirroringTypes(Morvex::ComponentTypes& types);
void RegisterPanelTypes(Morvex::ComponentTypes& types);
void RegisterStateTypes(Morvex::ComponentTypes& types);
void RegisterControlTypes(Morvex::ComponentTypes& types);
void RegisterWidgetTypes(Morvex::ComponentTypes& types);
void RegisterImageEffectTypes(Morvex::ComponentTypes& types);

// A new group needs both a declaration above and a call here; with the declaration alone the code
// still builds, but the group's types stay unregistered.
void RegisterUITypes(Morvex::ComponentTypes& types) {
    RegisterDragTypes(types);
    RegisterListTypes(types);
    RegisterMirroringTypes(types);
    RegisterPanelTypes(types);
    RegisterStateTypes(types);
    RegisterControlTypes(types);
    RegisterWidgetTypes(types);
    RegisterImageEffectTypes(types);
}

}  // namespace Tavlo
