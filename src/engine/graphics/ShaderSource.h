#pragma once

#include <map>
#include <optional>

#include "engine/graphics/Shader.h"

namespace Morvex {

/// A piece of render state: a number, or the material property that holds it.
struct StateValue {
    template <class Number>
    static StateValue Of(Number number) {
        return {static_cast<float>(number)};
    }

    float number = 0;
    std::optional<PropertyId> property;
};

enum class BlendOp { Add, Subtract, ReverseSubtract, Min, Max };

struct PassState {
    StateValue srcColor{1}, dstColor, srcAlpha{1}, dstAlpha, blendOp;
    StateValue cull = StateValue::Of(CullMode::Back);
    StateValue depthWrite{1};
    StateValue depthTest = StateValue::Of(CompareFunction::LessEqual);
    StateValue colorMask{15};
    StateValue offsetFactor, offsetUnits;
    StateValue stencilRef, stencilTest, stencilPass, stencilReadMask{255}, stencilWriteMask{255};
};

enum class FallbackTexture { White, Black, Gray, Clear, Normal };

/// A shader file, parsed and with its includes read.
struct ShaderSource {
    static constexpr size_t kMaxKeywords = 64;

    struct Pass {
        std::string name;
        PassState state;
        std::string shared, vertex, fragment;
    };
    struct Level {
        int lod = 0;
        size_t firstPass = 0;
        size_t passCount = 0;
    };
    struct Keyword {
        std::string name;
        PropertyId id;
    };

    /// Throws an Error that names `origin` and the line.
    static ShaderSource Parse(std::string_view text, std::string_view origin);
    /// The name on the first line; empty when there is none.
    static std::string_view NameIn(std::string_view text);

    /// The first that the global maximum allows; one without passes if none is.
    Level activeLevel() const;
    /// Its bit in a variant; 0 for a keyword that the shader does not have.
    uint64_t BitOf(PropertyId keyword) const;
    std::string StageText(size_t pass, uint64_t variant, bool vertexStage) const;

    std::string name;
    int queue = RenderQueue::kGeometry;
    std::map<std::string, std::string, std::less<>> tags;
    PropertySheet defaults;
    std::map<PropertyId, FallbackTexture> textures;
    std::vector<Keyword> keywords;
    std::string common;
    std::vector<Pass> passes;
    std::vector<Level> levels;
};

}  // namespace Morvex
