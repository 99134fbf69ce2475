/*
 * Mixes sampled clips into a pose and writes it to the transforms. A channel stands for one
 * property of one transform, and Bind maps the tracks of a clip to channels by index. A pose
 * begins with BeginPose, which returns the channels to their rest values, then takes any number of
 * Mix and MixFade calls, each blended over the ones before, and ends with ApplyPose. The event
 * functions at the end work from normalised times and do not touch the channels.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

using Property = AnimationTrack::Property;

Vector4 ReadProperty(const Transform& transform, Property property) {
    if (property == Property::Position) return {transform.localPosition(), 0};
    if (property == Property::Scale) return {transform.localScale(), 0};
    const Quaternion rotation = transform.localRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void WriteProperty(Transform& transform, Property property, Vector4 value) {
    switch (property) {
        case Property::Position: return transform.SetLocalPosition(Vector3(value));
        case Property::Scale: return transform.SetLocalScale(Vector3(value));
        case Property::Rotation:
            // The quaternion constructor takes w first, whereas tracks store it last. Blending and
            // spline samples need not have unit length, hence the normalising.
            return transform.SetLocalRotation(Math::Normalized(Quaternion(value.w, value.x, value.y, value.z)));
    }
}

Vector4 Blend(Property property, Vector4 from, Vector4 to, float weight) {
    if (property != Property::Rotation) return Math::Lerp(from, to, weight);
    // A rotation and its negative are the same, so one is flipped when they point apart. The blend
    // then takes the shorter way round.
    const Vector4 mixed = Math::Lerp(from, glm::dot(from, to) < 0 ? -to : to, weight);
    const float length = glm::length(mixed);
    return length > 0 ? mixed / length : from;
}

}  // namespace

void ClipPlayer::BeginPose() {
    for (Channel& channel : _channels) {
        channel.value = channel.rest;
        // Remembering the last pose lets ApplyPose write the rest value once after a clip stops.
        // From then on the transform is free for other code to move.
        channel.wasAnimated = std::exchange(channel.animated, false);
    }
}

void ClipPlayer::Mix(Transform& root, const Ref<AnimationClip>& clip, float time, float weight) {
    if (!clip) return;
    const std::vector<int>& bound = Bind(root, clip);
    for (size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] == kUnbound) continue;
        Channel& channel = _channels[bound[i]];
        const Vector4 sample = clip->tracks()[i].Sample(time);
        // With a value of 2 so far, a sample of 6 and a weight of 0.25, the channel becomes 3.
        channel.value = weight >= 1 ? sample : Blend(channel.property, channel.value, sample, weight);
        channel.animated = true;
    }
}

void ClipPlayer::MixFade(Transform& root, const Ref<AnimationClip>& from, float fromTime, const Ref<AnimationClip>& to,
                         float toTime, float progress, float weight) {
    // Both clips are bound first, because binding can add channels, and these must be there when
    // the fade values are set below.
    if (from) Bind(root, from);
    if (to) Bind(root, to);
    // Both sides start from the pose so far. A channel that only one clip moves thus fades against
    // what lies below: from 10 towards 0, a progress of 0.25 gives 7.5.
    for (Channel& channel : _channels) channel.fadeFrom = channel.fadeTo = channel.value;
    Sample(root, from, fromTime, &Channel::fadeFrom);
    Sample(root, to, toTime, &Channel::fadeTo);
    for (Channel& channel : _channels) {
        const Vector4 faded = Blend(channel.property, channel.fadeFrom, channel.fadeTo, progress);
        channel.value = Blend(channel.property, channel.value, faded, weight);
    }
}

void ClipPlayer::Sample(Transform& root, const Ref<AnimationClip>& clip, float time, Vector4 Channel::* into) {
    if (!clip) return;
    const std::vector<int>& bound = Bind(root, clip);
    for (size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] == kUnbound) continue;
        _channels[bound[i]].*into = clip->tracks()[i].Sample(time);
        _channels[bound[i]].animated = true;
    }
}

void ClipPlayer::ApplyPose() {
    for (const Channel& channel : _channels) {
        if ((channel.animated || channel.wasAnimated) && channel.target)
            WriteProperty(*channel.target, channel.property, channel.value);
    }
}

void ClipPlayer::Reset() {
    // This marks the channels of the last pose as formerly animated, so that ApplyPose puts their
    // rest values back before the bindings are lost.
    BeginPose();
    ApplyPose();
    _channels.clear();
    _bindings.clear();
}

const std::vector<int>& ClipPlayer::Bind(Transform& root, const Ref<AnimationClip>& clip) {
    // Entries whose clip reference has become empty are dropped when a new clip comes in, so the
    // table does not keep growing.
    if (!_bindings.contains(clip)) std::erase_if(_bindings, [](const auto& entry) { return !entry.first; });
    std::vector<int>& bound = _bindings[clip];
    // Binding goes on from where it stopped, so tracks added to a clip after its first use are
    // picked up. A path that was not found stays unbound until Reset.
    while (bound.size() < clip->tracks().size()) {
        const AnimationTrack& track = clip->tracks()[bound.size()];
        const Ref<Transform> target = root.Find(track.path);
        const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) {
            return channel.target == target && channel.property == track.property;
        });
        // For a new channel the search ends at the size of the list, which is the index that the
        // channel gets below.
        bound.push_back(target ? static_cast<int>(known - _channels.begin()) : kUnbound);
        if (!target || known != _channels.end()) continue;
        // The rest value is what the transform holds when the channel is first bound. Tracks of
        // other clips for the same property share it.
        const Vector4 rest = ReadProperty(*target, track.property);
        _channels.push_back({target, track.property, rest, rest});
    }
    return bound;
}

float ClipPlayer::ClipTime(const AnimationClip& clip, double normalizedTime, bool loop) {
    // Looping keeps the fraction: 2.25 in a clip of 4 seconds gives second 1, and -0.25 gives
    // second 3. Without looping, the clip holds its first or last moment.
    const double fraction = loop ? normalizedTime - std::floor(normalizedTime) : Math::Clamp(normalizedTime, 0.0, 1.0);
    return static_cast<float>(fraction * clip.length());
}

void ClipPlayer::CollectEvents(const AnimationClip& clip, double from, double to, bool loop, bool includeStart,
                               std::vector<AnimationEvent>& events) {
    // Playing backwards reports no events, and the negated test also turns away times that are not
    // numbers.
    if (clip.events().empty() || !(to >= from)) return;
    // However many rounds one step skips, only its last two are reported.
    const double lastRound = loop ? std::floor(to) : 0;
    for (int back = loop ? 1 : 0; back >= 0; --back) {
        const double round = lastRound - back;
        // A state that starts at exactly 1 would otherwise also report an event at the end of
        // round 0, because that event has the same time.
        if (loop && round < std::floor(from)) continue;
        for (const AnimationEvent& event : clip.events()) {
            const double at = round + (clip.length() > 0 ? Math::Clamp01(event.time / clip.length()) : 0);
            // The start is left out and the end included, so adjoining steps report an event once.
            // From 0.9 to 1.2, a looping event at 0.1 falls at 1.1 and is reported. The start
            // counts only for a state just entered.
            if ((at > from || (includeStart && at == from)) && at <= to) events.push_back(event);
        }
    }
}

void ClipPlayer::SendEvents(GameObject& target, const std::vector<AnimationEvent>& events) {
    for (const AnimationEvent& event : events) {
        // Checked before each event, since a receiver may have destroyed the object during the one
        // before.
        if (!target.IsAlive()) return;
        target.Send<IAnimationEventReceiver>(
            [&](IAnimationEventReceiver& receiver) { receiver.ReceiveAnimationEvent(event); });
    }
}

}  // namespace Morvex
