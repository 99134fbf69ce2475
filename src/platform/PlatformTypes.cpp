#include "platform/PlatformTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "platform/BranchManager.h"
#include "platform/Bugly.h"
#include "platform/SDKAdapter.h"

namespace Tavlo {

void RegisterPlatformTypes(Morvex::ComponentTypes& types) {
    types.Add<BranchManager>("BranchManager");
    types.Add<Bugly>("Bugly");
    types.Add<SDKAdapter>("SDKAdapter");
}

}  // namespace Tavlo
