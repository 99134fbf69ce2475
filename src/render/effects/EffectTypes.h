/*
 * Declares the call that registers the scene effect components.
 */
#pragma once

namespace Morvex {
class ComponentTypes;
}

namespace Tavlo {

void RegisterSceneEffectTypes(Morvex::ComponentTypes& types);

}  // namespace Tavlo
