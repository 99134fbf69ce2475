/*
 * Builds and evaluates curves from keys and converts them from and to JSON. Keys enter one at a
 * time through AddKey, which keeps them sorted by time, and Evaluate relies on that order for its
 * binary search. Reading works out missing tangents before it builds the curve, so evaluation
 * needs only the two keys around a time.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/animation/Interpolation.h"

namespace Morvex {
namespace {

// Two keys at the same time have no slope; 0 stands in and avoids a division by zero.
float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({Keyframe{0, value}}); }

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay at their default of 0, so the curve leaves and arrives flat.
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // This finds the first key strictly later than the time. Of several keys at one time the last
    // added is therefore used, which makes a jump, and the span below is above 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) return next->value;
    const Keyframe& key = next[-1];
    if (next == _keys.end()) return key.value;
    const float span = next->time - key.time;
    // Tangents are per unit of time, but the piece runs from 0 to 1, hence the factor. Between
    // keys at 2 and 6, a tangent of 0.5 becomes 2, and time 3 lies at 0.25.
    return Hermite(key.value, key.outTangent * span, next->value, next->inTangent * span, (time - key.time) / span);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time)) throw Error("the time of a key must be a finite number");
    const auto added = _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Keyframe::time), key);
    return static_cast<int>(added - _keys.begin());
}

void Stored<AnimationCurve>::Read(AnimationCurve& curve, const Json& json, const ReferenceReader&) {
    if (json.IsNumber()) {
        curve = AnimationCurve::Constant(json.AsFloat());
        return;
    }
    std::vector<Keyframe> keys;
    for (const Json& item : json.items()) {
        const std::vector<Json>& numbers = item.items();
        if (numbers.size() != 2 && numbers.size() != 4) throw Error("a key has 2 or 4 numbers, not {}", numbers.size());
        keys.push_back({numbers[0].AsFloat(), numbers[1].AsFloat()});
    }
    // A second pass, since a slope needs the next key as well. For [0, 0], [2, 4] the inner
    // tangents are 2; the outer ones compare a key with itself and give 0.
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<Json>& numbers = json.items()[i].items();
        const bool hasTangents = numbers.size() == 4;
        keys[i].inTangent = hasTangents ? numbers[2].AsFloat() : Slope(keys[i > 0 ? i - 1 : i], keys[i]);
        keys[i].outTangent =
            hasTangents ? numbers[3].AsFloat() : Slope(keys[i], keys[std::min(i + 1, keys.size() - 1)]);
    }
    curve = AnimationCurve(std::move(keys));
}

Json Stored<AnimationCurve>::Write(const AnimationCurve& curve, const ReferenceWriter&) {
    Json json = Json::Array();
    for (const Keyframe& key : curve.keys())
        json.Add(Json::Array({key.time, key.value, key.inTangent, key.outTangent}));
    return json;
}

}  // namespace Morvex
