#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"

namespace Morvex {

/// The keys that move one property of one transform.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Linear, Step, CubicSpline };

    /// Holds the first and the last key outside them.
    Vector4 Sample(float time) const;

    /// Names joined by "/", from the animated object down; empty for that object itself.
    std::string path;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// In seconds, ascending.
    std::vector<float> times;
    /// Local values; a rotation is x, y, z, w. A cubic spline has three for each time: in-tangent, value, out-tangent.
    std::vector<Vector4> values;
};

/// A call that a playing clip makes on the animated object; see IAnimationEventReceiver.
struct AnimationEvent {
    float time = 0;  // seconds
    std::string functionName = "OnAnimationEvent";
    std::string stringParameter;
};

/// For behaviours on an animated object.
class IAnimationEventReceiver {
public:
    virtual void ReceiveAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

/// A movement of the transforms below an object, with the events that go with it.
class AnimationClip final : public Asset {
public:
    /// As long as the latest key.
    float length() const { return _length; }
    bool isLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }

    const std::vector<AnimationTrack>& tracks() const { return _tracks; }
    /// Throws when times and values do not fit together.
    void AddTrack(AnimationTrack track);

    /// In the order of their times.
    const std::vector<AnimationEvent>& events() const { return _events; }
    void AddEvent(AnimationEvent event);

private:
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
    float _length = 0;
    bool _isLooping = false;
};

}  // namespace Morvex
