/*
 * Runs one state machine for each layer of a controller and poses transforms with the result. The
 * controller holds only the authored machines; the running states, layer weights and parameter
 * values live here, in lists that share its indices. Prepare builds those lists on demand, so the
 * methods that use them go through it first. A step takes transitions, advances the playing
 * states, mixes the layers in order into the clip player, applies the pose and finally sends the
 * events it gathered.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::_controller);
    fields.Add("speed", &Animator::_speed);
}

// Preparing at once makes a controller with broken names throw here rather than in a later frame.
void Animator::OnFieldsSet() { Prepare(); }

void Animator::OnDisable() {
    PhasedBehaviour::OnDisable();
    // Forgetting the machines makes the next Prepare start afresh. When only this component is
    // disabled and its object stays active, states and parameters are kept.
    if (!gameObject()->activeInHierarchy()) _machines = nullptr;
}

void Animator::OnPhase() { Update(Time::deltaTime()); }

void Animator::SetRuntimeAnimatorController(Ref<RuntimeAnimatorController> controller) {
    // Validated before it is stored, so a throw leaves the previous controller in place.
    if (controller && controller->controller()) controller->controller()->Validate();
    _controller = std::move(controller);
}

void Animator::Rebind() {
    // The player puts the rest values back while it still has its bindings; the states are rebuilt
    // at the next Prepare.
    _player.Reset();
    _machines = nullptr;
}

bool Animator::Prepare() {
    const Ref<AnimatorController> machines = _controller ? _controller->controller() : nullptr;
    if (!machines) return false;
    // The underlying machines are compared, not the controller that was set. Switching to an
    // override of the same controller therefore keeps the states, weights and parameters.
    if (machines == _machines) return true;
    // If this throws, the old machines and their lists still belong together, and the next call
    // tries again.
    machines->Validate();
    _machines = machines;
    _layers.clear();
    for (const AnimatorLayer& layer : machines->layers) _layers.push_back({layer.weight});
    _values.clear();
    for (const AnimatorParameter& parameter : machines->parameters) _values.push_back(parameter.value);
    return true;
}

Animator::LayerState* Animator::FindLayer(int layer) {
    if (!Prepare()) return nullptr;
    if (layer < 0 || layer >= std::ssize(_layers)) throw Error("the animator of {} has no layer {}", name(), layer);
    return &_layers[layer];
}

std::optional<Animator::StateAddress> Animator::FindState(const std::string& stateName, int layer) {
    if (!Prepare()) return {};
    for (int i = 0; i < std::ssize(_layers); ++i) {
        // A negative layer matches each layer in turn, so the first one with the state wins.
        const int state = layer < 0 || layer == i ? _machines->layers[i].FindState(stateName) : -1;
        if (state >= 0) return StateAddress{i, state};
    }
    Log::Warning("The animator of {} has no state \"{}\"", name(), stateName);
    return {};
}

float* Animator::FindValue(const std::string& parameter) {
    if (!Prepare()) return nullptr;
    const int index = _machines->FindParameter(parameter);
    // The pointer leads into the list of values and is good only until Prepare rebuilds it.
    if (index >= 0) return &_values[index];
    Log::Warning("The animator of {} has no parameter \"{}\"", name(), parameter);
    return nullptr;
}

float Animator::GetFloat(const std::string& name) {
    const float* value = FindValue(name);
    return value ? *value : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (float* stored = FindValue(name)) *stored = value;
}

void Animator::Play(const std::string& stateName, int layer, std::optional<float> normalizedTime) {
    const auto found = FindState(stateName, layer);
    if (!found) return;
    LayerState& running = _layers[found->layer];
    // An explicit Play ends a running fade, even when the state asked for is already the current
    // one.
    running.next.reset();
    // A time that is not finite counts as none given, so it cannot get into the playing time.
    if (normalizedTime && !std::isfinite(*normalizedTime)) normalizedTime.reset();
    if (normalizedTime || running.current.state != found->state)
        running.current = {found->state, normalizedTime.value_or(0)};
}

void Animator::CrossFade(const std::string& stateName, float seconds, int layer) {
    const auto found = FindState(stateName, layer);
    if (!found) return;
    LayerState& running = _layers[found->layer];
    // During a fade, the state being entered is the one compared. Asking for it again each frame
    // thus does not restart the fade.
    if (running.next.value_or(running.current).state != found->state) Enter(running, found->state, seconds);
}

bool Animator::HasState(int layer, const std::string& stateName) {
    return FindLayer(layer) && _machines->layers[layer].FindState(stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    const LayerState* running = FindLayer(layer);
    if (!running) return {};
    const AnimatorState& state = _machines->layers[layer].states[running->current.state];
    const Ref<AnimationClip> clip = ClipOf(state);
    return {state.name, static_cast<float>(running->current.time), clip ? clip->length() : 0, state.speed,
            Loops(state)};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
    const LayerState* running = FindLayer(layer);
    const Ref<AnimationClip> clip = running ? ClipOf(_machines->layers[layer].states[running->current.state]) : nullptr;
    if (!clip) return {};
    // The share of the state being left: 0.1 seconds into a fade of 0.4 gives 0.75. The division
    // is sound because Enter sets a next state only for a duration above 0.
    return {{clip, running->next ? 1 - running->fadeTime / running->fadeDuration : 1}};
}

bool Animator::IsInTransition(int layer) {
    const LayerState* running = FindLayer(layer);
    return running && running->next;
}

int Animator::layerCount() { return Prepare() ? static_cast<int>(_layers.size()) : 0; }

float Animator::GetLayerWeight(int layer) {
    const LayerState* running = FindLayer(layer);
    return running ? running->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerState* running = FindLayer(layer)) running->weight = Math::Clamp01(weight);
}

bool Animator::Loops(const AnimatorState& state) const {
    const Ref<AnimationClip> clip = ClipOf(state);
    return state.loop.value_or(clip && clip->isLooping());
}

void Animator::Update(float seconds) {
    seconds *= _speed;
    if (!Prepare() || !std::isfinite(seconds)) return;

    std::vector<AnimationEvent> events;
    _player.BeginPose();
    for (size_t i = 0; i < _layers.size(); ++i) {
        const AnimatorLayer& layer = _machines->layers[i];
        LayerState& running = _layers[i];
        // Transitions come first, so a state entered now already advances in this step.
        TakeTransition(layer, running);
        Advance(layer.states[running.current.state], running.current, seconds, events);
        if (running.next) {
            Advance(layer.states[running.next->state], *running.next, seconds, events);
            // The fade counts the size of the step, so it also finishes when the animator runs
            // backwards.
            running.fadeTime += std::abs(seconds);
            // The entered state becomes the current one with the time it has already played, so
            // its motion goes on without a jump.
            if (running.fadeTime >= running.fadeDuration) running.current = *std::exchange(running.next, std::nullopt);
        }
        // A layer without weight still advances, takes transitions and reports events; it only
        // leaves the pose alone.
        if (running.weight > 0) MixLayer(layer, running);
    }
    _player.ApplyPose();
    // Last, because a listener may do anything to the animator.
    ClipPlayer::SendEvents(*gameObject(), events);
}

void Animator::Advance(const AnimatorState& state, Playing& playing, float seconds,
                       std::vector<AnimationEvent>& events) const {
    const Ref<AnimationClip> clip = ClipOf(state);
    // A state with nothing to play counts as one second long, so that its exit times still come.
    const double length = clip && clip->length() > 0 ? clip->length() : 1;
    const double from = playing.time;
    // Time is kept in clip lengths: 0.5 seconds at speed 2 in a clip of 4 seconds adds 0.25. It is
    // not wrapped, so exit times and events can tell the rounds apart.
    playing.time += static_cast<double>(seconds) * state.speed / length;
    if (clip) ClipPlayer::CollectEvents(*clip, from, playing.time, Loops(state), playing.justStarted, events);
    playing.justStarted = false;
}

// Takes at most one transition per step. Those from any state go first and may interrupt a fade;
// the state's own must wait until no fade is running.
void Animator::TakeTransition(const AnimatorLayer& layer, LayerState& running) {
    const int heading = running.next.value_or(running.current).state;
    for (const AnimatorTransition& transition : layer.anyStateTransitions) {
        // A transition to the state already playing or being entered is skipped. Otherwise one
        // whose conditions stay true would restart that state at each step.
        if (transition.to == layer.states[heading].name || !TryTransition(transition, running.current.time)) continue;
        return Enter(running, layer.FindState(transition.to), transition.duration);
    }
    if (running.next) return;
    for (const AnimatorTransition& transition : layer.states[running.current.state].transitions) {
        if (TryTransition(transition, running.current.time))
            return Enter(running, layer.FindState(transition.to), transition.duration);
    }
}

bool Animator::TryTransition(const AnimatorTransition& transition, double stateTime) {
    // The time counts whole rounds, so an exit time of 0.75 holds from there on, in later rounds
    // too, not just once in each round.
    if (transition.exitTime && stateTime < *transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        // The index needs no check, because Validate has made sure that the parameter exists.
        if (!condition.Holds(_values[_machines->FindParameter(condition.parameter)])) return false;
    }
    // Triggers are cleared only once all conditions hold, so a failed attempt does not use them
    // up. The values are shared by the layers, so a trigger used by an earlier layer is already 0
    // for the later ones.
    for (const AnimatorCondition& condition : transition.conditions) {
        const int index = _machines->FindParameter(condition.parameter);
        if (_machines->parameters[index].type == AnimatorParameter::Type::Trigger) _values[index] = 0;
    }
    return true;
}

void Animator::Enter(LayerState& running, int state, float fadeDuration) {
    // An interrupted transition is left from the state that shows most.
    if (running.next && running.fadeTime > running.fadeDuration / 2) running.current = *running.next;
    running.next.reset();
    running.fadeTime = 0;
    running.fadeDuration = fadeDuration;
    // Without a duration the switch is immediate. That keeps a next state tied to a positive
    // duration, which the divisions by it rely on.
    if (fadeDuration > 0) {
        running.next = Playing{state};
    } else {
        running.current = Playing{state};
    }
}

void Animator::MixLayer(const AnimatorLayer& layer, const LayerState& running) {
    const auto locate = [&](const Playing& playing) {
        const AnimatorState& state = layer.states[playing.state];
        const Ref<AnimationClip> clip = ClipOf(state);
        return std::pair(clip, clip ? ClipPlayer::ClipTime(*clip, playing.time, Loops(state)) : 0);
    };
    const auto [clip, time] = locate(running.current);
    // A state without a clip adds nothing here, and the layers below show through.
    if (!running.next) return _player.Mix(*transform(), clip, time, running.weight);
    const auto [nextClip, nextTime] = locate(*running.next);
    _player.MixFade(*transform(), clip, time, nextClip, nextTime, running.fadeTime / running.fadeDuration,
                    running.weight);
}

}  // namespace Morvex
