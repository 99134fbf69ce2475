/*
 * Pairs each control component with the string it is registered under, as the controls' share of
 * RegisterUITypes.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/controls/ClipHole.h"
#include "ui/controls/ControlLooks.h"
#include "ui/controls/GameObjectSwitch.h"
#include "ui/controls/StoredListener.h"
#include "ui/controls/Tabs.h"
#include "ui/controls/UICustomButton.h"
#include "ui/controls/UISkillShortCutItem.h"
#include "ui/controls/UISound.h"

namespace Tavlo {

// The strings are written out apart from the classes, so renaming a class leaves its registered
// name unchanged. ClipImage has an entry of its own because ClipHole looks it up as a separate
// component.
void RegisterControlTypes(Morvex::ComponentTypes& types) {
    types.Add<UICustomButton>("UICustomButton");
    types.Add<ButtonEx>("ButtonEx");
    types.Add<ToggleEx>("ToggleEx");
    types.Add<UIClickAnim>("UIClickAnim");
    types.Add<ToggleSlider>("ToggleSlider");
    types.Add<UIScrollTab>("UIScrollTab");
    types.Add<UISound>("UISound");
    types.Add<GameObjectSwitch>("GameObjectSwitch");
    types.Add<StoredListener>("StoredListener");
    types.Add<UISkillShortCutItem>("UISkillShortCutItem");
    types.Add<ClipImage>("ClipImage");
    types.Add<ClipHole>("ClipHole");
}

}  // namespace Tavlo
