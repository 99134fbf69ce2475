#pragma once

#include "engine/canvas/text/Text.h"

namespace Testing {

/// A white text of size 20 that covers `area` of the screen, on a canvas of its own unless `parent` is one.
Morvex::Ref<Morvex::Text> SpawnLabel(Morvex::Rect area, std::string text = "",
                                     Morvex::Ref<Morvex::Transform> parent = nullptr);

}  // namespace Testing
