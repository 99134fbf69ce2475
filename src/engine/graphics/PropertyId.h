#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Morvex {

/// Stands for the name of a shader property or keyword, and converts from it. It is a hash, so it is the same in every
/// run and a constant costs nothing: `constexpr PropertyId kTint = "_Tint";`
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) { *this = WithSuffix(name); }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    constexpr explicit PropertyId(int number) : _hash(static_cast<uint32_t>(number)) {}

    /// What scripts hold.
    constexpr int number() const { return static_cast<int>(_hash); }

    /// The id of this name with `suffix` appended.
    constexpr PropertyId WithSuffix(std::string_view suffix) const {
        PropertyId longer = *this;
        for (const char character : suffix) longer._hash = (longer._hash ^ static_cast<uint8_t>(character)) * 16777619;
        return longer;
    }

    constexpr auto operator<=>(const PropertyId&) const = default;

private:
    uint32_t _hash = 2166136261;  // FNV-1a
};

}  // namespace Morvex
