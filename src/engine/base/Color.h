/*
 * Keeps colours as floats for arithmetic and as four bytes for storage, with implicit conversion
 * both ways. The operators work channel by channel, alpha included, and do not clamp, so a sum may
 * pass 1 until ToByte limits it on the way into a Color32.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Morvex {

/// A colour in gamma space, each channel nominally from 0 to 1. Starts as clear black.
struct Color {
    constexpr Color() = default;
    // Three channels give an opaque colour, whereas a default-constructed one has alpha 0.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 vector) : Color(vector.x, vector.y, vector.z, vector.w) {}

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }

    float r = 0, g = 0, b = 0, a = 0;
};

/// A colour as it lies in pixels and vertices.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}
    // A byte survives the trip to Color and back, because ToByte rounds to the nearest step.
    constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    bool operator==(const Color32&) const = default;

    uint8_t r = 0, g = 0, b = 0, a = 0;

private:
    static constexpr uint8_t ToByte(float channel) {
        // Adding 0.5 before the cast rounds instead of cutting: 0.5 gives 127.5 + 0.5 = 128. NaN
        // fails the comparison with 0 and becomes 0, so it never reaches the cast, which would be
        // undefined for it.
        return channel > 0 ? static_cast<uint8_t>(Math::Clamp01(channel) * 255 + 0.5f) : 0;
    }
};

namespace Colors {
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 1, 0};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};
}  // namespace Colors

}  // namespace Morvex
