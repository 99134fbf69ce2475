/*
 * Keeps colour keys sorted by time, so that a binary search finds the two around a moment and
 * blends between them. Stored keys are read as pairs and written back in sorted order.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

namespace Morvex {

Gradient::Gradient(std::vector<GradientKey> keys) {
    // Keys with equal times stay in their given order, and at that time the last of them counts.
    for (const GradientKey& key : keys)
        _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &GradientKey::time), key);
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Colors::kWhite;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin()) return next->color;
    const GradientKey& key = next[-1];
    if (next == _keys.end()) return key.color;
    // Here key.time <= time < next->time, so the span is never zero. Keys at 0.2 and 0.6 blend by
    // 0.25 at time 0.3.
    return Math::Lerp(key.color, next->color, Math::InverseLerp(key.time, next->time, time));
}

void Stored<Gradient>::Read(Gradient& gradient, const Json& json, const ReferenceReader&) {
    std::vector<GradientKey> keys;
    for (const Json& item : json.items()) {
        if (item.items().size() != 2) throw Error("a key is a time and a colour");
        keys.push_back({item.items()[0].AsFloat()});
        FromJson(keys.back().color, item.items()[1]);
    }
    // Assigned last, so a bad key throws before the old gradient is touched.
    gradient = Gradient(std::move(keys));
}

Json Stored<Gradient>::Write(const Gradient& gradient, const ReferenceWriter&) {
    Json json = Json::Array();
    for (const GradientKey& key : gradient.keys()) json.Add(Json::Array({key.time, ToJson(key.color)}));
    return json;
}

}  // namespace Morvex
