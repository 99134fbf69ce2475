#pragma once

namespace Morvex {

class ComponentTypes;

/// The text and the input field, and the importing of fonts.
void RegisterTextTypes(ComponentTypes& types);

}  // namespace Morvex
