/*
 * Declares the registration of post-processing types, with ComponentTypes only forward declared.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterPostProcessTypes(ComponentTypes& types);

}  // namespace Morvex
