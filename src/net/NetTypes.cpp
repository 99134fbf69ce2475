#include "net/NetTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "net/MorvexHttpRequest.h"

namespace Tavlo {

void RegisterNetTypes(Morvex::ComponentTypes& types) { types.Add<MorvexHttpRequest>("MorvexHttpRequest"); }

}  // namespace Tavlo
