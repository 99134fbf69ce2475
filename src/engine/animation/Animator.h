#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/PhasedBehaviour.h"

namespace Morvex {

/// A state of an animator at one moment.
struct AnimatorStateInfo {
    bool IsName(std::string_view candidate) const { return !name.empty() && name == candidate; }

    std::string name;
    /// The whole part counts the rounds played.
    float normalizedTime = 0;
    float length = 0;  // seconds
    float speed = 1;
    bool loop = false;
};

struct AnimatorClipInfo {
    Ref<AnimationClip> clip;
    float weight = 1;
};

/// Moves the transforms below its object as the state machines of its controller say.
///
/// It starts afresh when it is given another controller and when its object is activated. A layer that the controller
/// lacks throws; an unknown state or parameter is warned about. Without a controller nothing has an effect.
class Animator final : public PhasedBehaviour {
public:
    static void Describe(Fields<Animator>& fields);
    Animator() : PhasedBehaviour(FramePhase::Animation) {}

    const Ref<RuntimeAnimatorController>& runtimeAnimatorController() const { return _controller; }
    void SetRuntimeAnimatorController(Ref<RuntimeAnimatorController> controller);
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// A layer of -1 is the first that has the state. Without a time, a state that is playing already goes on.
    void Play(const std::string& stateName, int layer = -1, std::optional<float> normalizedTime = {});
    void CrossFade(const std::string& stateName, float seconds, int layer = -1);
    bool HasState(int layer, const std::string& stateName);
    /// During a transition the current state is the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer);
    bool IsInTransition(int layer);

    int layerCount();
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    float GetFloat(const std::string& name);
    void SetFloat(const std::string& name, float value);
    int GetInteger(const std::string& name) { return Math::RoundToInt(GetFloat(name)); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    bool GetBool(const std::string& name) { return GetFloat(name) != 0; }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }

    /// Moves on by `seconds` and poses the transforms, as each frame does.
    void Update(float seconds);
    /// Starts afresh and looks the transforms up again, after the hierarchy has changed.
    void Rebind();

private:
    struct Playing {
        int state = 0;
        double time = 0;  // normalised
        bool justStarted = true;
    };
    struct LayerState {
        float weight = 1;
        Playing current;
        std::optional<Playing> next;
        float fadeTime = 0;
        float fadeDuration = 0;
    };
    struct StateAddress {
        int layer, state;
    };

    void OnFieldsSet() override;
    void OnDisable() override;
    void OnPhase() override;

    /// False when there is no controller to run.
    bool Prepare();
    LayerState* FindLayer(int layer);
    std::optional<StateAddress> FindState(const std::string& stateName, int layer);
    float* FindValue(const std::string& name);
    Ref<AnimationClip> ClipOf(const AnimatorState& state) const { return _controller->ClipFor(state.clip); }
    bool Loops(const AnimatorState& state) const;

    void Advance(const AnimatorState& state, Playing& playing, float seconds,
                 std::vector<AnimationEvent>& events) const;
    void TakeTransition(const AnimatorLayer& layer, LayerState& running);
    bool TryTransition(const AnimatorTransition& transition, double stateTime);
    static void Enter(LayerState& running, int state, float fadeDuration);
    void MixLayer(const AnimatorLayer& layer, const LayerState& running);

    Ref<RuntimeAnimatorController> _controller;
    float _speed = 1;

    Ref<AnimatorController> _machines;  // what the two lists below were made for
    std::vector<LayerState> _layers;
    std::vector<float> _values;
    ClipPlayer _player;
};

}  // namespace Morvex
