/*
 * Stores shader properties by id, with the floats of all entries in one shared array. `_entries`
 * stays sorted by id for binary search, and each entry marks its place in `_numbers` by offset,
 * count and capacity. Vectors and matrices are stored as plain floats, so the typed setters and
 * getters only convert around the float ones.
 */
#include "engine/graphics/PropertySheet.h"

#include <algorithm>
#include <cstring>

namespace Morvex {
namespace {

template <class T>
std::span<const float> AsFloats(std::span<const T> values) {
    return {reinterpret_cast<const float*>(values.data()), values.size_bytes() / sizeof(float)};
}

/// Missing floats are zero.
template <class T>
T FromFloats(std::span<const float> floats) {
    // A missing matrix is therefore all zeros, not the identity.
    T value(0);
    if (!floats.empty()) std::memcpy(&value[0], floats.data(), std::min(sizeof(T), floats.size_bytes()));
    return value;
}

}  // namespace

const PropertySheet::Entry* PropertySheet::Find(PropertyId id) const {
    const auto entry = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    return entry != _entries.end() && entry->id == id ? &*entry : nullptr;
}

PropertySheet::Entry& PropertySheet::FindOrAdd(PropertyId id) {
    const auto entry = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    // Inserting at the found position keeps the order. It may move the other entries, so a
    // returned reference lasts only until the next insertion.
    return entry != _entries.end() && entry->id == id ? *entry : *_entries.insert(entry, {id});
}

void PropertySheet::SetTexture(PropertyId id, const Ref<Texture>& texture) { FindOrAdd(id).texture = texture; }

// `values` must come from outside this sheet, since growing may move `_numbers`.
void PropertySheet::SetFloatArray(PropertyId id, std::span<const float> values) {
    Entry& entry = FindOrAdd(id);
    entry.count = static_cast<uint32_t>(values.size());
    // A shorter or equal array stays in place. Going from 4 floats to 5 with a capacity of 4 takes
    // 8 new ones at the end.
    if (entry.count > entry.capacity) {
        // The old place is given up, so doubling keeps the waste in proportion.
        entry.offset = static_cast<uint32_t>(_numbers.size());
        entry.capacity = std::max(entry.count, entry.capacity * 2);
        _numbers.resize(_numbers.size() + entry.capacity);
    }
    std::ranges::copy(values, _numbers.begin() + entry.offset);
}

void PropertySheet::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
    SetFloatArray(id, AsFloats(values));
}
void PropertySheet::SetMatrixArray(PropertyId id, std::span<const Matrix4x4> values) {
    SetFloatArray(id, AsFloats(values));
}

Vector4 PropertySheet::GetVector(PropertyId id) const { return FromFloats<Vector4>(GetFloatArray(id)); }
Matrix4x4 PropertySheet::GetMatrix(PropertyId id) const { return FromFloats<Matrix4x4>(GetFloatArray(id)); }

Ref<Texture> PropertySheet::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

// The result is a span, not a copy, so it should not be kept across a later set or Clear.
std::span<const float> PropertySheet::GetFloatArray(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? numbers(*entry) : std::span<const float>();
}

std::vector<Vector4> PropertySheet::GetVectorArray(PropertyId id) const {
    const auto floats = GetFloatArray(id);
    std::vector<Vector4> vectors;
    // Six floats give two vectors, the second ending in two zeros.
    for (size_t i = 0; i < floats.size(); i += 4) vectors.push_back(FromFloats<Vector4>(floats.subspan(i)));
    return vectors;
}

// The offsets refer to `_numbers`, so both go together. The vectors keep their memory for
// refilling.
void PropertySheet::Clear() {
    _entries.clear();
    _numbers.clear();
}

void PropertySheet::FillFrom(const PropertySheet& other) {
    for (const Entry& entry : other._entries) {
        // An id already present keeps both its numbers and its texture; nothing is merged within
        // an entry.
        if (HasProperty(entry.id)) continue;
        SetFloatArray(entry.id, other.numbers(entry));
        SetTexture(entry.id, entry.texture);
    }
}

}  // namespace Morvex
