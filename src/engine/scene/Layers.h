#pragma once

#include <initializer_list>
#include <string_view>

/// The fixed table of scene layers. A mask has bit n set for layer n; -1 is every layer.
namespace Morvex::Layers {

inline constexpr int kCount = 32;
inline constexpr int kEverything = -1;

/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// Empty for a layer without a name.
std::string_view LayerToName(int layer);
/// Unknown names add nothing.
int GetMask(std::initializer_list<std::string_view> names);

/// 0 for a number that is no layer.
constexpr int MaskOf(int layer) { return layer >= 0 && layer < kCount ? static_cast<int>(1u << layer) : 0; }
constexpr bool Contains(int mask, int layer) { return (mask & MaskOf(layer)) != 0; }

}  // namespace Morvex::Layers
