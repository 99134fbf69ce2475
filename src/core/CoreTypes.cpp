#include "core/CoreTypes.h"

#include "core/AppConfigManager.h"
#include "core/LuaScriptManager.h"
#include "core/ResourceFileDownloadManager.h"
#include "engine/scene/ComponentTypes.h"

namespace Tavlo {

void RegisterCoreTypes(Morvex::ComponentTypes& types) {
    types.Add<AppConfigManager>("AppConfigManager");
    types.Add<LuaScriptManager>("LuaScriptManager");
    types.Add<ResourceFileDownloadManager>("ResourceFileDownloadManager");
}

}  // namespace Tavlo
