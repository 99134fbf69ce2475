/*
 * Makes the navigation mesh's surface and its agent known as component types, each under its class
 * name.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {

void RegisterNavigationTypes(ComponentTypes& types) {
    types.Add<NavMeshSurface>("NavMeshSurface");
    types.Add<NavMeshAgent>("NavMeshAgent");
}

}  // namespace Morvex
