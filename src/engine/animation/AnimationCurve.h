#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace Morvex {

/// Tangents are slopes, in value per unit of time.
struct Keyframe {
    bool operator==(const Keyframe&) const = default;

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time, as cubic pieces between keys. Before the first key and after the last it holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys may come in any order. Throws for a time that is not a finite number.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    /// Gives the new key's index.
    int AddKey(Keyframe key);

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

/// A number, or a list of keys. A key is [time, value], which joins its neighbours in straight lines, or
/// [time, value, inTangent, outTangent].
template <>
struct Stored<AnimationCurve> : StoredValue<AnimationCurve> {
    static void Read(AnimationCurve& curve, const Json& json, const ReferenceReader&);
    static Json Write(const AnimationCurve& curve, const ReferenceWriter&);
};

}  // namespace Morvex
