#include "app/HostTypes.h"

#include "app/AppRoot.h"
#include "app/BackConfigDownLoad.h"
#include "app/launcher/AppLauncher.h"
#include "app/launcher/AppMessageBox.h"
#include "character/CharacterTypes.h"
#include "core/CoreTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "loading/LoadingTypes.h"
#include "media/MediaTypes.h"
#include "net/NetTypes.h"
#include "platform/PlatformTypes.h"
#include "render/ShadingTypes.h"
#include "render/diagnostics/DiagnosticTypes.h"
#include "render/effects/EffectTypes.h"
#include "render/ground/GroundTypes.h"
#include "text/TextTypes.h"
#include "ui/UITypes.h"

namespace Tavlo {

void RegisterHostTypes(Morvex::ComponentTypes& types) {
    // Lowest room first.
    RegisterCoreTypes(types);
    RegisterNetTypes(types);
    RegisterPlatformTypes(types);
    RegisterLoadingTypes(types);
    RegisterTextRoomTypes(types);
    RegisterUITypes(types);
    RegisterCharacterTypes(types);
    RegisterShadingTypes(types);
    RegisterGroundTypes(types);
    RegisterSceneEffectTypes(types);
    RegisterDiagnosticTypes(types);
    RegisterMediaTypes(types);

    types.Add<AppLauncher>("AppLauncher");
    types.Add<AppMessageBox>("AppMessageBox");
    types.Add<AppRoot>("AppRoot");
    types.Add<AppUIRoot>("AppUIRoot");
    types.Add<BackConfigDownLoad>("BackConfigDownLoad");
}

}  // namespace Tavlo
