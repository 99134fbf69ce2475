#pragma once

#include <map>
#include <optional>

#include "engine/graphics/ShaderSource.h"

namespace Morvex {

/// Where a draw's values come from, the strongest first. The first kOwn are blocks and material, and may be null.
struct PropertyChain {
    static constexpr size_t kOwn = 3;

    std::span<const float> Numbers(PropertyId id) const;
    float Resolve(const StateValue& value) const;
    /// A texture that the shader declares as a property is never taken from the globals. Null leaves it to the caller.
    Texture* FindTexture(PropertyId id) const;

    const ShaderSource& source;
    std::array<const PropertySheet*, 6> sheets;
};

/// One pass of a shader, compiled for one combination of keywords.
class ShaderProgram {
public:
    /// Throws an Error with the compiler's message.
    ShaderProgram(const std::string& vertexText, const std::string& fragmentText);

    /// Makes it current and fills all its uniforms. `target` is never sampled, since it is being drawn into.
    void Use(const PropertyChain& values, const Texture& target);

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int arrayLength;
        std::optional<PropertyId> texelSizeOf;
        bool isTiling;
    };

    void ListUniforms();
    void SetNumbers(const Uniform& uniform, const PropertyChain& values);

    GpuObject _program{GpuObject::Kind::Program};
    std::vector<Uniform> _uniforms;
    std::vector<float> _padded;
    std::vector<int> _integers;
};

}  // namespace Morvex
