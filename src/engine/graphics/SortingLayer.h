#pragma once

#include <span>
#include <string_view>

/// The fixed table of sorting layers. A layer's id is its place in the drawing order; "Default" is 0.
namespace Morvex::SortingLayer {

std::span<const std::string_view> names();
/// 0 for an unknown name.
int NameToID(std::string_view name);
/// Empty for an unknown id.
std::string_view IDToName(int id);

}  // namespace Morvex::SortingLayer
