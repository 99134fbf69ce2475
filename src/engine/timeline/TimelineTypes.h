/*
 * Declares the call that adds the timeline's types to a ComponentTypes.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterTimelineTypes(ComponentTypes& types);

}  // namespace Morvex
