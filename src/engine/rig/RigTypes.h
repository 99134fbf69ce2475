/*
 * Declares the registration of rig types, with ComponentTypes only forward declared.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterRigTypes(ComponentTypes& types);

}  // namespace Morvex
