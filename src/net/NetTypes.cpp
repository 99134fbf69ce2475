/*
 * Registers the networking components with the engine's type table, each under the name of its
 * class, so that they can be found by name.
 */
#include "net/NetTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "net/ConnectionManager.h"
#include "net/MorvexHttpRequest.h"
#include "net/OssUploader.h"

namespace Tavlo {

void RegisterNetTypes(Morvex::ComponentTypes& types) {
    types.Add<ConnectionManager>("ConnectionManager");
    types.Add<MorvexHttpRequest>("MorvexHttpRequest");
    types.Add<OssUploader>("OssUploader");
    types.Add<ServerConnectionManager>("ServerConnectionManager");
}

}  // namespace Tavlo
