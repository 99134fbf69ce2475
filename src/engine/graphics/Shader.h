#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/PropertySheet.h"

namespace Morvex {

class ShaderProgram;
struct ShaderSource;

/// The numbers that material properties hold when they drive render state.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};
enum class CullMode { Off, Front, Back };

namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kGeometryLast = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// Passes of GLSL with their render state; docs/content.md has the file format. Each combination of keywords is
/// compiled when it is first drawn. One that does not compile is logged once and draws nothing.
class Shader final : public Asset {
public:
    /// Parses `text`, or throws an Error that names `origin` and the line. Find knows the shader while it lives.
    static Ref<Shader> FromText(std::string_view text, std::string_view origin);
    /// A loaded shader, or else one of assets/shaders; none for an unknown name.
    static Ref<Shader> Find(std::string_view name);
    /// The same, but throws.
    static Ref<Shader> Require(std::string_view name);

    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// Compiles every pass with these keywords now. Throws an Error with the compiler's message.
    void Compile(std::span<const std::string> keywords = {});
    bool isSupported();

    int renderQueue() const;
    /// Of the most detailed level that the global maximum allows.
    int passCount() const;
    /// Empty when it has no such tag.
    std::string_view GetTag(std::string_view tag) const;
    /// The declared properties with their default values.
    const PropertySheet& defaults() const;

    /// Values for the uniforms that neither block nor material has: `Shader::globals().SetFloat("g_time", t)`.
    static PropertySheet& globals();
    static void SetKeyword(PropertyId keyword, bool enabled);
    static void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
    static void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
    static bool IsKeywordEnabled(PropertyId keyword);
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

    /// For the renderer. Bit n of `variant` stands for the source's keyword n. Null when it does not compile.
    const ShaderSource& source() const { return *_source; }
    ShaderProgram* Program(size_t sourcePass, uint64_t variant);

private:
    struct Variant;

    void OnDestroy() override;
    Variant& Build(size_t sourcePass, uint64_t variant);

    std::unique_ptr<ShaderSource> _source;
    std::vector<Variant> _variants;
};

/// Keyword combinations to compile ahead of their first draw.
class ShaderVariantCollection final : public Asset {
public:
    void Add(Ref<Shader> shader, std::vector<std::string> keywords);
    int variantCount() const { return static_cast<int>(_variants.size()); }
    bool isWarmedUp() const { return _warmedUp; }
    /// Failures are logged.
    void WarmUp();

private:
    std::vector<std::pair<Ref<Shader>, std::vector<std::string>>> _variants;
    bool _warmedUp = false;
};

}  // namespace Morvex
