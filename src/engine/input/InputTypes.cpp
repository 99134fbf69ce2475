/*
 * Registers EventTrigger with the component types under the name "EventTrigger".
 */
#include "engine/input/InputTypes.h"

#include "engine/input/EventTrigger.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {

void RegisterInputTypes(ComponentTypes& types) { types.Add<EventTrigger>("EventTrigger"); }

}  // namespace Morvex
