/*
 * Registers the language direction components and the two layout groups with the registry it is
 * given, each under a name equal to that of its class.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/mirroring/FlowLayoutGroup.h"
#include "ui/mirroring/RoundLayoutGroup.h"
#include "ui/mirroring/UILanguageDirectionFitter.h"

namespace Tavlo {

void RegisterMirroringTypes(Morvex::ComponentTypes& types) {
    types.Add<UILanguageDirectionFitter>("UILanguageDirectionFitter");
    types.Add<UILanguageDirectionFitterBinder>("UILanguageDirectionFitterBinder");
    types.Add<FlowLayoutGroup>("FlowLayoutGroup");
    types.Add<RoundLayoutGroup>("RoundLayoutGroup");
}

}  // namespace Tavlo
