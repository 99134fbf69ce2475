#include "core/CoreTypes.h"

#include "core/AppConfigManager.h"
#include "core/LuaScriptManager.h"
#include "engine/scene/ComponentTypes.h"

namespace Tavlo {

void RegisterCoreTypes(Morvex::ComponentTypes& types) {
    types.Add<AppConfigManager>("AppConfigManager");
    types.Add<LuaScriptManager>("LuaScriptManager");
}

}  // namespace Tavlo
