/*
 * Compiles and links one pass and fills its uniforms for each draw. The constructor attaches both
 * stages, links them and lets ListUniforms record every uniform outside a block, rejecting types
 * that no property can fill. Use then walks that list: samplers get a texture from the
 * PropertyChain or a fallback, and the rest go through SetNumbers, which pads missing values.
 * PropertyChain searches its sheets in order of strength, and the first one with a usable value
 * wins.
 */
#include "engine/graphics/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/SharedAssets.h"
#include "engine/graphics/Texture2D.h"

namespace Morvex {
namespace {

struct UniformType {
    GLenum type;
    size_t components;
    void (*setFloats)(GLint, GLsizei, const GLfloat*) = nullptr;
    void (*setIntegers)(GLint, GLsizei, const GLint*) = nullptr;
};

// A type listed here is accepted by ListUniforms and set by SetNumbers, so each entry needs its
// component count and exactly one setter. GL converts the floats given to a bool: 0 is false,
// anything else true.
constexpr UniformType kUniformTypes[] = {
    {GL_FLOAT_VEC4, 4, glUniform4fv},
    {GL_FLOAT, 1, glUniform1fv},
    {GL_FLOAT_MAT4, 16,
     [](GLint at, GLsizei count, const GLfloat* values) { glUniformMatrix4fv(at, count, false, values); }},
    {GL_FLOAT_VEC3, 3, glUniform3fv},
    {GL_FLOAT_VEC2, 2, glUniform2fv},
    {GL_BOOL, 1, glUniform1fv},
    {GL_INT, 1, nullptr, glUniform1iv},
    {GL_INT_VEC2, 2, nullptr, glUniform2iv},
    {GL_INT_VEC4, 4, nullptr, glUniform4iv},
};

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE; }

std::string InfoLog(void (*get)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
    // A longer log is cut to fit, and its lines are joined so that the message stays on one.
    char text[1024] = "";
    get(object, sizeof text, nullptr, text);
    return Strings::ReplaceAll(Strings::Trim(text), "\n", "; ");
}

void AttachStage(GLuint program, GLenum kind, const std::string& text) {
    const GLuint stage = glCreateShader(kind);
    const char* start = text.c_str();
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // takes effect with the program
    GLint compiled = 0;
    // The stage is still attached, so its status and log can be read after the delete, and
    // throwing from here leaves no stage behind.
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw Error("{} stage: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                    InfoLog(glGetShaderInfoLog, stage));
}

Texture& Fallback(const ShaderSource& source, PropertyId id, bool cube) {
    // Cubes are gray whatever fallback the property declares.
    if (cube) {
        return *SharedAsset<Cubemap>(0, [] {
            const Picture face(1, 1, Colors::kGray);
            return Create<Cubemap>(std::array{face, face, face, face, face, face});
        });
    }
    // In the order of the fallback names that the parser indexes, so the two lists must change
    // together. An undeclared texture takes index 0, white.
    constexpr Ref<Texture2D> (*kTextures[])() = {Texture2D::whiteTexture, Texture2D::blackTexture,
                                                 Texture2D::grayTexture, Texture2D::clearTexture,
                                                 Texture2D::normalTexture};
    const auto declared = source.textures.find(id);
    return *kTextures[declared == source.textures.end() ? 0 : static_cast<int>(declared->second)]();
}

}  // namespace

std::span<const float> PropertyChain::Numbers(PropertyId id) const {
    for (const PropertySheet* sheet : sheets) {
        const PropertySheet::Entry* entry = sheet ? sheet->Find(id) : nullptr;
        // An entry without numbers, such as one that holds a texture, does not hide a weaker
        // sheet's numbers.
        if (entry && entry->count > 0) return sheet->numbers(*entry);
    }
    return {};
}

float PropertyChain::Resolve(const StateValue& value) const {
    if (!value.property) return value.number;
    const auto numbers = Numbers(*value.property);
    // A property that no sheet holds counts as 0.
    return numbers.empty() ? 0 : numbers[0];
}

Texture* PropertyChain::FindTexture(PropertyId id) const {
    for (const PropertySheet* sheet : std::span(sheets).first(source.textures.contains(id) ? kOwn : sheets.size())) {
        const PropertySheet::Entry* entry = sheet ? sheet->Find(id) : nullptr;
        // A null texture is passed over, so setting one uncovers the next sheet's.
        if (entry && entry->texture) return entry->texture.get();
    }
    return nullptr;
}

ShaderProgram::ShaderProgram(const std::string& vertexText, const std::string& fragmentText) {
    AttachStage(_program.name(), GL_VERTEX_SHADER, vertexText);
    AttachStage(_program.name(), GL_FRAGMENT_SHADER, fragmentText);
    glLinkProgram(_program.name());
    GLint linked = 0;
    glGetProgramiv(_program.name(), GL_LINK_STATUS, &linked);
    if (!linked) throw Error("{}", InfoLog(glGetProgramInfoLog, _program.name()));
    // Needs a linked program, since uniforms have no locations before that.
    ListUniforms();
}

void ShaderProgram::ListUniforms() {
    constexpr std::string_view kTexelSize = "_TexelSize";
    GLint count = 0;
    glGetProgramiv(_program.name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char text[256] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.name(), index, sizeof text, nullptr, &length, &type, text);
        const GLint location = glGetUniformLocation(_program.name(), text);
        if (location < 0) continue;  // in a uniform block

        std::string_view name = text;
        // GL lists an array as "weights[0]", while properties are stored under "weights".
        if (name.ends_with("[0]")) name.remove_suffix(3);
        if (!IsSampler(type) && std::ranges::count(kUniformTypes, type, &UniformType::type) == 0) {
            throw Error("no property can fill the type of the uniform {}", name);
        }
        Uniform uniform{name, location, type, length, std::nullopt, name.ends_with("_ST")};
        // Links "_MainTex_TexelSize" to "_MainTex", whose size SetNumbers fills in.
        if (name.ends_with(kTexelSize)) uniform.texelSizeOf = name.substr(0, name.size() - kTexelSize.size());
        _uniforms.push_back(uniform);
    }
}

void ShaderProgram::Use(const PropertyChain& values, const Texture& target) {
    // Must come first, as the glUniform calls below act on the current program.
    glUseProgram(_program.name());
    GLint unit = 0;
    for (const Uniform& uniform : _uniforms) {
        if (!IsSampler(uniform.type)) {
            SetNumbers(uniform, values);
            continue;
        }
        const bool cube = uniform.type == GL_SAMPLER_CUBE;
        Texture* texture = values.FindTexture(uniform.id);
        // A sampler needs a texture of its own kind, so a flat texture on a cube sampler is
        // replaced, and so is a cube on a flat one.
        if (!texture || texture == &target || texture->isCube() != cube)
            texture = &Fallback(values.source, uniform.id, cube);
        glActiveTexture(GL_TEXTURE0 + unit);
        texture->Bind();
        // Each sampler takes the next unit, counted from 0 in every call.
        glUniform1i(uniform.location, unit++);
    }
}

void ShaderProgram::SetNumbers(const Uniform& uniform, const PropertyChain& values) {
    // Found without a check because ListUniforms has refused every other type.
    const UniformType& type = *std::ranges::find(kUniformTypes, uniform.type, &UniformType::type);
    const size_t needed = type.components * uniform.arrayLength;
    std::span<const float> numbers = values.Numbers(uniform.id);
    // Short values are filled up with zeros: a single 0.5 for a vec4 becomes 0.5, 0, 0, 0. Longer
    // ones are used as they are and the surplus is ignored.
    if (numbers.size() < needed) {
        _padded.assign(numbers.begin(), numbers.end());
        // Scale 1 and offset 0, which leaves texture coordinates unchanged; zeros would collapse
        // them to a point.
        if (numbers.empty() && uniform.isTiling) _padded = {1, 1, 0, 0};
        if (numbers.empty() && uniform.texelSizeOf) {
            const Texture* texture = values.FindTexture(*uniform.texelSizeOf);
            const Vector2 size = texture ? texture->size() : Vector2(1);
            // A texture of 256 by 128 gives 1/256, 1/128, 256, 128; the resize below cuts this to
            // the first two for a vec2.
            _padded = {1 / size.x, 1 / size.y, size.x, size.y};
        }
        _padded.resize(needed);
        numbers = _padded;
    }
    if (type.setFloats) return type.setFloats(uniform.location, uniform.arrayLength, numbers.data());
    _integers.resize(needed);
    // Sheets hold only floats, so integer uniforms are converted on each draw.
    std::ranges::transform(numbers.first(needed), _integers.begin(), Math::TruncateToInt);
    type.setIntegers(uniform.location, uniform.arrayLength, _integers.data());
}

}  // namespace Morvex
