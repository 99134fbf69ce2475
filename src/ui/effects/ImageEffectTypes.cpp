/*
 * Enters the image effect components in the engine's type table, one string for each class. The
 * string is given apart from the type, so renaming a class in C++ leaves the name it is registered
 * under as it was.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/effects/ImageMeshEffects.h"
#include "ui/effects/NoneRectangleImage.h"
#include "ui/effects/UIImageBounce.h"
#include "ui/effects/UIImageTransition.h"
#include "ui/effects/UISpriteGray.h"

namespace Tavlo {

void RegisterImageEffectTypes(Morvex::ComponentTypes& types) {
    types.Add<UISpriteGray>("UISpriteGray");
    types.Add<UIIgnoreGray>("UIIgnoreGray");
    types.Add<UIImageBounce>("UIImageBounce");
    types.Add<UIImageTransition>("UIImageTransition");
    types.Add<ImageGradiant>("ImageGradiant");
    types.Add<ImageSloping>("ImageSloping");
    types.Add<ImageTileSpace>("ImageTileSpace");
    types.Add<TextureMask>("TextureMask");
    types.Add<EdgeShadow>("EdgeShadow");
    types.Add<NoneRectangleImage>("NoneRectangleImage");
}

}  // namespace Tavlo
