/*
 * Plays the clips of a timeline asset against one running time. Play builds a callback for each
 * clip, and OnPhase then moves the time on and has Evaluate show it. Evaluate matches callbacks
 * and animation players to clips by index, so these lists have to keep the order of the clips.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void TimelineClip::Describe(Fields<TimelineClip>& fields) {
    fields.Add("start", &TimelineClip::start);
    fields.Add("duration", &TimelineClip::duration);
    fields.Add("target", &TimelineClip::target);
    fields.Add("activates", &TimelineClip::activates);
    fields.Add("animation", &TimelineClip::animation);
    fields.Add("asset", &TimelineClip::asset);
}

void TimelineAsset::Describe(Fields<TimelineAsset>& fields) { fields.Add("clips", &TimelineAsset::clips); }

// Clips may overlap and come in any order: one from 0 to 2 and one from 1 to 5 give 5. Without
// clips it is 0.
float TimelineAsset::duration() const {
    float end = 0;
    for (const TimelineClip& clip : clips) end = std::max(end, clip.start + clip.duration);
    return end;
}

void PlayableDirector::Describe(Fields<PlayableDirector>& fields) {
    fields.Add("playableAsset", &PlayableDirector::playableAsset);
    fields.Add("loop", &PlayableDirector::loop);
    fields.Add("playOnAwake", &PlayableDirector::playOnAwake);
}

void PlayableDirector::Play() {
    if (!playableAsset) return;
    _playables.clear();
    for (const TimelineClip& clip : playableAsset->clips) {
        _playables.push_back(clip.asset ? clip.asset->CreatePlayable(*gameObject()) : nullptr);
    }
    // Set last, so a director that stood still stays so when CreatePlayable throws.
    _playing = true;
}

void PlayableDirector::Stop() {
    time = 0;
    // The flag is cleared before the event, so a handler that calls Stop again does not raise it
    // twice.
    if (std::exchange(_playing, false)) stopped.Invoke();
}

void PlayableDirector::Evaluate() {
    if (!playableAsset) return;
    const std::vector<TimelineClip>& clips = playableAsset->clips;
    _playables.resize(clips.size());
    _players.resize(clips.size());

    std::unordered_map<Ref<GameObject>, bool> activities;
    for (size_t i = 0; i < clips.size() && IsAlive(); ++i) {
        const TimelineClip& clip = clips[i];
        const Ref<Transform> target = transform()->Find(clip.target);
        const float local = time - clip.start;
        const bool running = local >= 0 && local <= clip.duration;
        // An object may have several such clips, and one running clip is enough to keep it active.
        // Hence the states are gathered here and applied after the loop.
        if (target && clip.activates) activities[target->gameObject()] |= running;
        if (!running) continue;
        if (target && clip.animation) {
            _players[i].BeginPose();
            _players[i].Mix(*target, clip.animation,
                            clip.animation->isLooping() ? Math::Repeat(local, clip.animation->length()) : local, 1);
            _players[i].ApplyPose();
        }
        _playables[i](local);
    }
    for (const auto& [object, active] : activities) {
        if (object) object->SetActive(active);
    }
}

void PlayableDirector::OnEnable() {
    PhasedBehaviour::OnEnable();
    if (!playOnAwake) return;
    time = 0;
    Play();
}

void PlayableDirector::OnPhase() {
    if (!_playing) return;
    time += Time::deltaTime();
    // Decided before the time is clamped. Evaluate has to come before Stop, which sets the time to
    // 0, so that the last frame shows the end.
    const bool over = !loop && time >= duration();
    time = loop ? Math::Repeat(time, duration()) : std::min(time, duration());
    Evaluate();
    if (over) Stop();
}

}  // namespace Morvex
