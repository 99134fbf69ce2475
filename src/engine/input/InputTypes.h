/*
 * Declares the registration of input components, with ComponentTypes merely forward-declared.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterInputTypes(ComponentTypes& types);

}  // namespace Morvex
