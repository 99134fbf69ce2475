#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/PropertyId.h"
#include "engine/graphics/Texture.h"

namespace Morvex {

/// Values for shader uniforms: what materials, property blocks and the globals have in common. All but textures are
/// kept as floats and fill a uniform of any type in order. What was never set reads as zero, or none.
class PropertySheet {
public:
    struct Entry {
        PropertyId id;
        uint32_t offset = 0;
        uint32_t count = 0;
        uint32_t capacity = 0;
        Ref<Texture> texture;
    };

    void SetFloat(PropertyId id, float value) { SetFloatArray(id, {&value, 1}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vector4 value) { SetVectorArray(id, {&value, 1}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetMatrix(PropertyId id, const Matrix4x4& value) { SetMatrixArray(id, {&value, 1}); }
    void SetTexture(PropertyId id, const Ref<Texture>& texture);
    void SetFloatArray(PropertyId id, std::span<const float> values);
    void SetVectorArray(PropertyId id, std::span<const Vector4> values);
    void SetMatrixArray(PropertyId id, std::span<const Matrix4x4> values);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return Math::TruncateToInt(GetFloat(id)); }
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const { return Color(GetVector(id)); }
    Matrix4x4 GetMatrix(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    /// Valid until the sheet changes.
    std::span<const float> GetFloatArray(PropertyId id) const;
    std::vector<Vector4> GetVectorArray(PropertyId id) const;

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    bool isEmpty() const { return _entries.empty(); }
    /// Keeps its memory.
    void Clear();
    /// Takes those values of `other` that it has none for.
    void FillFrom(const PropertySheet& other);

    const Entry* Find(PropertyId id) const;
    std::span<const float> numbers(const Entry& entry) const { return {_numbers.data() + entry.offset, entry.count}; }

private:
    Entry& FindOrAdd(PropertyId id);

    std::vector<Entry> _entries;  // sorted by id
    std::vector<float> _numbers;
};

/// Values for one renderer or draw, which go before those of its material.
class MaterialPropertyBlock final : public PropertySheet {};

}  // namespace Morvex
