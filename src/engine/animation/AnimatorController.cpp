/*
 * Holds the data of state machines, looks up their parts by name and checks that those names lead
 * somewhere. Validate has to pass before an animator runs a controller, because the animator then
 * uses the indices it looks up without checking them. Override controllers keep the machines of
 * the controller below them and change only which clip is played.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace Morvex {
namespace {

template <class Item>
int IndexOfName(const std::vector<Item>& items, std::string_view name) {
    // The first match wins, so a later item of the same name cannot be reached by name.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

void AnimatorParameter::Describe(Fields<AnimatorParameter>& fields) {
    fields.Add("name", &AnimatorParameter::name);
    fields.Add("type", &AnimatorParameter::type);
    fields.Add("value", &AnimatorParameter::value);
}

void AnimatorCondition::Describe(Fields<AnimatorCondition>& fields) {
    fields.Add("parameter", &AnimatorCondition::parameter);
    fields.Add("above", &AnimatorCondition::above);
    fields.Add("below", &AnimatorCondition::below);
    fields.Add("equals", &AnimatorCondition::equals);
}

bool AnimatorCondition::Holds(float value) const {
    // A comparison counts as given even when its number is 0. An `equals` of 0 thus tests for a
    // cleared flag, while a condition with no comparison tests for a set one.
    if (!above && !below && !equals) return value != 0;
    // The bounds are exclusive: above 1 and below 3 accepts 2 but neither 1 nor 3.
    return (!above || value > *above) && (!below || value < *below) && (!equals || value == *equals);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("to", &AnimatorTransition::to);
    fields.Add("duration", &AnimatorTransition::duration);
    fields.Add("exitTime", &AnimatorTransition::exitTime);
    fields.Add("conditions", &AnimatorTransition::conditions);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name);
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("speed", &AnimatorState::speed);
    fields.Add("loop", &AnimatorState::loop);
    fields.Add("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(Fields<AnimatorLayer>& fields) {
    fields.Add("name", &AnimatorLayer::name);
    fields.Add("weight", &AnimatorLayer::weight);
    fields.Add("states", &AnimatorLayer::states);
    fields.Add("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}

int AnimatorLayer::FindState(std::string_view stateName) const { return IndexOfName(states, stateName); }

std::vector<Ref<AnimationClip>> RuntimeAnimatorController::animationClips() {
    std::vector<Ref<AnimationClip>> clips;
    const Ref<AnimatorController> source = controller();
    if (!source) return clips;
    for (const AnimatorLayer& layer : source->layers) {
        for (const AnimatorState& state : layer.states) {
            // Asking ClipFor lists the clips after swapping, so for an override controller the
            // replacements appear.
            const Ref<AnimationClip> clip = ClipFor(state.clip);
            // States without a clip are left out, and a clip shared by several states is added
            // once, at its first use.
            if (clip && std::ranges::find(clips, clip) == clips.end()) clips.push_back(clip);
        }
    }
    return clips;
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters);
    fields.Add("layers", &AnimatorController::layers);
}

int AnimatorController::FindParameter(std::string_view name) const { return IndexOfName(parameters, name); }

void AnimatorController::Validate() const {
    for (const AnimatorLayer& layer : layers) {
        // A layer begins in state 0, so an empty one would have nothing to index.
        if (layer.states.empty()) throw Error("{}: the layer \"{}\" has no state", name(), layer.name);
        // Targets are looked up within the same layer, since a transition cannot lead into another
        // one. Parameters belong to the whole controller.
        const auto check = [&](const AnimatorTransition& transition) {
            if (layer.FindState(transition.to) < 0) throw Error("{}: there is no state \"{}\"", name(), transition.to);
            for (const AnimatorCondition& condition : transition.conditions) {
                if (FindParameter(condition.parameter) < 0)
                    throw Error("{}: there is no parameter \"{}\"", name(), condition.parameter);
            }
        };
        std::ranges::for_each(layer.anyStateTransitions, check);
        for (const AnimatorState& state : layer.states) std::ranges::for_each(state.transitions, check);
    }
}

Ref<AnimatorOverrideController> AnimatorOverrideController::Clone() const {
    const auto clone = Create<AnimatorOverrideController>(_base);
    // The table is copied, so later swaps in either controller do not show in the other. The base
    // is shared, and so are the clips.
    clone->_overrides = _overrides;
    return clone;
}

Ref<AnimationClip> AnimatorOverrideController::ClipFor(const Ref<AnimationClip>& original) const {
    if (!original) return nullptr;
    // Swaps are keyed by the name of the clip that the state machine holds, not by that of a
    // replacement further down.
    const auto found = _overrides.find(original->name());
    // An entry without a clip falls through to the base, which is how clearing an override works.
    // With stacked overrides the outermost entry wins.
    if (found != _overrides.end() && found->second) return found->second;
    return _base ? _base->ClipFor(original) : original;
}

}  // namespace Morvex
