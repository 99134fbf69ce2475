/*
 * Translates between layer names, layer numbers and bit masks through one constant table, in which
 * a name's position is its number.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

namespace Morvex::Layers {
namespace {

// Stored scenes may hold these numbers: add names at free places only.
constexpr std::array<std::string_view, kCount> kNames = {"Default", "Effect",  "Terrain", "NavMesh", "Water",
                                                         "UI",      "UIModel", "UIWorld", "UIPhoto", "HUD",
                                                         "Actor",   "Player",  "NPC",     "Pet",     "ActorEffect"};

}  // namespace

int NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    // Places 15 to 31 hold empty names, so a search for an empty name would stop at 15; the first
    // test makes it -1.
    return name.empty() || found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

std::string_view LayerToName(int layer) { return layer >= 0 && layer < kCount ? kNames[layer] : ""; }

int GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name becomes -1 and then mask 0. "Default" and "Water" give 1 | 16 = 17.
    for (const std::string_view name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

}  // namespace Morvex::Layers
