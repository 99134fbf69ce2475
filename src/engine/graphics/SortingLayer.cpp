/*
 * Answers sorting layer lookups from one constant table, where a name's index serves as its id.
 */
#include "engine/graphics/SortingLayer.h"

#include <algorithm>

namespace Morvex::SortingLayer {
namespace {

constexpr std::string_view kNames[] = {"Default", "Back", "Normal", "Front", "Cover", "OverLay"};

}  // namespace

std::span<const std::string_view> names() { return kNames; }

int NameToID(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    // A missing name gets 0, the same id as "Default".
    return found == std::end(kNames) ? 0 : static_cast<int>(found - kNames);
}

std::string_view IDToName(int id) { return id >= 0 && id < std::ssize(kNames) ? kNames[id] : ""; }

}  // namespace Morvex::SortingLayer
