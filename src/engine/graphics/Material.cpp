/*
 * Holds property values, keywords, tags and a queue on top of a shader. Values missing from the
 * sheet are filled from the shader's defaults, whenever the shader or the whole sheet is replaced.
 * Queue and tags work the other way round: they are looked up in the shader when asked for, unless
 * the material has its own.
 */
#include "engine/graphics/Material.h"

#include <algorithm>

#include "engine/graphics/SharedAssets.h"

namespace Morvex {

Material::Material(const Ref<Shader>& shader) {
    SetShader(shader);
    SetName(shader->name());
}

Ref<Material> Material::New(std::string_view shaderName) { return Create<Material>(Shader::Require(shaderName)); }

Ref<Material> Material::Shared(std::string_view shaderName) {
    // The lambda makes the material if there is none yet under this name.
    return SharedAsset<Material>(PropertyId(shaderName), [shaderName] { return New(shaderName); });
}

Ref<Material> Material::Clone() const {
    const Ref<Material> copy = Create<Material>(_shader);
    copy->SetName(name());
    copy->CopyPropertiesFromMaterial(*this);
    return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    PropertySheet::operator=(other);
    // The assignment replaced the whole sheet, so properties that this shader has and the other
    // material lacks need their defaults again.
    if (_shader) FillFrom(_shader->defaults());
    _keywords = other._keywords;
    _tags = other._tags;
    _renderQueue = other._renderQueue;
    _enableInstancing = other._enableInstancing;
}

void Material::SetShader(const Ref<Shader>& shader) {
    FillFrom(shader->defaults());
    _shader = shader;
}

Vector4 Material::Tiling(PropertyId texture) const {
    const PropertyId id = texture.WithSuffix("_ST");
    // Without a vector of its own, a texture has scale 1 and offset 0.
    return HasProperty(id) ? GetVector(id) : Vector4(1, 1, 0, 0);
}

Vector2 Material::GetTextureScale(PropertyId texture) const { return Tiling(texture); }
Vector2 Material::GetTextureOffset(PropertyId texture) const { return {Tiling(texture).z, Tiling(texture).w}; }

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    // Both halves share one vector, so the other is read back and kept: scale (2, 2) with offset
    // (0.5, 0) is stored as (2, 2, 0.5, 0).
    SetVector(texture.WithSuffix("_ST"), {scale, GetTextureOffset(texture)});
}
void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    SetVector(texture.WithSuffix("_ST"), {GetTextureScale(texture), offset});
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        // Keyed by id for quick lookup, with the text kept for shaderKeywords(). Enabling a
        // keyword twice changes nothing.
        _keywords.try_emplace(keyword, keyword);
    } else {
        _keywords.erase(keyword);
    }
}

bool Material::IsKeywordEnabled(PropertyId keyword) const { return _keywords.contains(keyword); }

std::vector<std::string> Material::shaderKeywords() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : _keywords) names.push_back(name);
    // The map is ordered by id, so the names are sorted to come out alphabetically.
    std::ranges::sort(names);
    return names;
}

int Material::renderQueue() const {
    if (_renderQueue >= 0) return _renderQueue;
    return _shader ? _shader->renderQueue() : RenderQueue::kGeometry;
}

std::string_view Material::GetTag(std::string_view tag) const {
    const auto own = _tags.find(tag);
    // An empty override counts as none. The view that is returned points into the stored text, so
    // it must not be kept beyond a change of the tag.
    if (own != _tags.end() && !own->second.empty()) return own->second;
    return _shader ? _shader->GetTag(tag) : std::string_view();
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) { _tags[std::string(tag)] = value; }

}  // namespace Morvex
