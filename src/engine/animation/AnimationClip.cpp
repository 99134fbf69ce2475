/*
 * Stores the tracks and events of an animation clip and computes a track's value at a given time.
 * AddTrack checks the data once, and Sample relies on that without checking again: at least one
 * key, ascending finite times, and the right number of values.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/Interpolation.h"
#include "engine/base/Error.h"

namespace Morvex {
namespace {

Vector4 SlerpPacked(Vector4 from, Vector4 to, float t) {
    // The vector keeps w last, while the Quaternion constructor takes it first.
    const Quaternion turned =
        Math::Slerp(Quaternion(from.w, from.x, from.y, from.z), Quaternion(to.w, to.x, to.y, to.z), t);
    return {turned.x, turned.y, turned.z, turned.w};
}

}  // namespace

Vector4 AnimationTrack::Sample(float time) const {
    const bool cubic = interpolation == Interpolation::CubicSpline;
    // A cubic key has three values: incoming tangent, value, outgoing tangent. Key 2 owns indices
    // 6 to 8, and its value is at 7.
    const auto valueAt = [&](size_t key) { return values[cubic ? key * 3 + 1 : key]; };

    // This is the first key after the time, so the span below is above zero even where keys share
    // a time. With times 0, 1, 1, 2, time 1 gives next 3 and key 2. Outside the keys the nearest
    // end value holds.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return valueAt(0);
    const size_t key = next - 1;
    if (next == times.size() || interpolation == Interpolation::Step) return valueAt(key);

    const float span = times[next] - times[key];
    const float t = (time - times[key]) / span;
    // The tangents are per second, but t runs from 0 to 1 over the span, hence the scaling.
    if (cubic) return Hermite(valueAt(key), values[key * 3 + 2] * span, valueAt(next), values[next * 3] * span, t);
    return property == Property::Rotation ? SlerpPacked(values[key], values[next], t)
                                          : Math::Lerp(values[key], values[next], t);
}

void AnimationClip::AddTrack(AnimationTrack track) {
    const size_t valuesPerKey = track.interpolation == AnimationTrack::Interpolation::CubicSpline ? 3 : 1;
    if (track.times.empty() || track.values.size() != track.times.size() * valuesPerKey) {
        throw Error("the track of \"{}\" has {} times and {} values", track.path, track.times.size(),
                    track.values.size());
    }
    // A NaN compares false with everything and could pass the order check, so finiteness is tested
    // as well. Equal times are allowed.
    if (!std::ranges::all_of(track.times, [](float time) { return std::isfinite(time); }) ||
        !std::ranges::is_sorted(track.times)) {
        throw Error("the times of the track of \"{}\" do not ascend", track.path);
    }
    _length = std::max(_length, track.times.back());
    _tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Written as a negation so that NaN is refused too.
    if (!(event.time >= 0)) throw Error("an animation event cannot come at {} seconds", event.time);
    // Inserting after equal times keeps simultaneous events in the order they were added.
    const auto place = std::ranges::upper_bound(_events, event.time, {}, &AnimationEvent::time);
    _events.insert(place, std::move(event));
}

}  // namespace Morvex
