#pragma once

#include <map>

#include "engine/graphics/Shader.h"

namespace Morvex {

/// A shader with values for its properties. It owns neither the shader nor the textures.
class Material final : public Asset, public PropertySheet {
public:
    /// Throws for a none.
    explicit Material(const Ref<Shader>& shader);
    /// With the shader of that name, or throws.
    static Ref<Material> New(std::string_view shaderName);
    /// One for each shader name, shared by the whole engine: never change or destroy it.
    static Ref<Material> Shared(std::string_view shaderName);
    Ref<Material> Clone() const;
    /// Values, keywords, tags and queue; not the shader.
    void CopyPropertiesFromMaterial(const Material& other);

    const Ref<Shader>& shader() const { return _shader; }
    /// Keeps the values it has.
    void SetShader(const Ref<Shader>& shader);
    int passCount() const { return _shader ? _shader->passCount() : 0; }

    /// "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const Ref<Texture>& texture) { SetTexture("_MainTex", texture); }

    /// The two halves of the vector named like the texture with "_ST" appended.
    Vector2 GetTextureScale(PropertyId texture) const;
    Vector2 GetTextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);

    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const;
    std::vector<std::string> shaderKeywords() const;

    int renderQueue() const;
    /// -1 is the shader's own.
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    std::string_view GetTag(std::string_view tag) const;
    /// An empty value gives the shader's own back.
    void SetOverrideTag(std::string_view tag, std::string_view value);

    /// Graphics::DrawMeshInstanced refuses a material without it.
    bool enableInstancing() const { return _enableInstancing; }
    void SetEnableInstancing(bool enable) { _enableInstancing = enable; }

private:
    Vector4 Tiling(PropertyId texture) const;

    Ref<Shader> _shader;
    std::map<PropertyId, std::string> _keywords;
    std::map<std::string, std::string, std::less<>> _tags;
    int _renderQueue = -1;
    bool _enableInstancing = false;
};

}  // namespace Morvex
