/*
 * Enters the widget components in the given component types, each under a string equal to its
 * class name. Nothing ties the string to the class, so renaming a class leaves its registered name
 * as it was until that is changed too.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/widgets/Charts.h"
#include "ui/widgets/ColorPick.h"
#include "ui/widgets/MultiplyBloodBar.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Rotators.h"

namespace Tavlo {

void RegisterWidgetTypes(Morvex::ComponentTypes& types) {
    types.Add<ColorPick>("ColorPick");
    types.Add<ScrollRectClick>("ScrollRectClick");
    types.Add<UIColorDisc>("UIColorDisc");
    types.Add<UIRadarMap>("UIRadarMap");
    types.Add<SmoothImageSwitcher>("SmoothImageSwitcher");
    types.Add<UIExternImage>("UIExternImage");
    types.Add<TextureHolder>("TextureHolder");
    types.Add<Spinner>("Spinner");
    types.Add<UIRotation>("UIRotation");
    types.Add<MultiplyBloodBar>("MultiplyBloodBar");
}

}  // namespace Tavlo
