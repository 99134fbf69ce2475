#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Morvex {

template <class T>
class Fields;
class AnimatorController;

/// Every parameter is kept as a number; a flag is 0 or 1.
struct AnimatorParameter {
    /// A trigger is a flag that the transition it lets through clears.
    enum class Type { Float, Int, Bool, Trigger };

    static void Describe(Fields<AnimatorParameter>& fields);

    std::string name;
    Type type = Type::Float;
    float value = 0;
};

/// Holds when all of the given comparisons do, or, with none given, when the parameter is not 0.
struct AnimatorCondition {
    static void Describe(Fields<AnimatorCondition>& fields);
    bool Holds(float value) const;

    std::string parameter;
    std::optional<float> above, below, equals;
};

struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    std::string to;
    /// The seconds over which the two states are blended.
    float duration = 0;
    /// The normalised time that the state must have reached first.
    std::optional<float> exitTime;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    /// Left out, the clip says whether it loops.
    std::optional<bool> loop;
    std::vector<AnimatorTransition> transitions;
};

/// One state machine. It begins in its first state, and is blended over the layers before it by its weight.
struct AnimatorLayer {
    static void Describe(Fields<AnimatorLayer>& fields);
    /// -1 when there is none.
    int FindState(std::string_view stateName) const;

    std::string name = "Base";
    float weight = 1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

/// What an animator can be given: a controller, or one with some of its clips swapped.
class RuntimeAnimatorController : public Asset {
public:
    /// None when an override controller has nothing below it.
    virtual Ref<AnimatorController> controller() = 0;
    /// The clip that plays where the controller names `original`.
    virtual Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const { return original; }
    /// The clips that can play, each once.
    std::vector<Ref<AnimationClip>> animationClips();
};

/// The authored state machines of an animator. They stay as they are while an animator uses them.
class AnimatorController final : public RuntimeAnimatorController {
public:
    static void Describe(Fields<AnimatorController>& fields);

    Ref<AnimatorController> controller() override { return this; }
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    /// Throws when a transition names a state or a parameter that is not there.
    void Validate() const;
    void OnFieldsSet() const { Validate(); }

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

/// Swaps clips of another controller by their names. A swap shows from the next frame on, also in a playing state.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(Ref<RuntimeAnimatorController> base) : _base(std::move(base)) {}

    Ref<AnimatorController> controller() override { return _base ? _base->controller() : nullptr; }
    Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const override;
    const Ref<RuntimeAnimatorController>& runtimeAnimatorController() const { return _base; }

    /// One over the same controller, with the same swaps so far. The caller destroys it.
    Ref<AnimatorOverrideController> Clone() const;
    /// None brings the original back.
    void SetOverride(const std::string& clipName, Ref<AnimationClip> clip) { _overrides[clipName] = std::move(clip); }

private:
    Ref<RuntimeAnimatorController> _base;
    std::map<std::string, Ref<AnimationClip>> _overrides;
};

}  // namespace Morvex
