/*
 * Declares the function that adds the web view components to `types`.
 */
#pragma once

namespace Morvex {

class ComponentTypes;

void RegisterBrowserTypes(ComponentTypes& types);

}  // namespace Morvex
