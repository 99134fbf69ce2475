/*
 * Runs one frame as a fixed sequence of behaviour hooks, system phases and routine resumes, and
 * passes application-wide events to behaviours. Enabling a behaviour appends it to a list for each
 * step it may override and, until it has started, to the newcomers. Before each step the newcomers
 * get their OnStart, then the list calls its hook. Lists tolerate changes during a pass by leaving
 * null gaps, which are closed afterwards.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/base/Application.h"
#include "engine/base/Preferences.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"

namespace Morvex {

void BehaviourList::Add(Behaviour& behaviour) {
    // Closing gaps shifts entries, which would make a running pass skip some, so it waits until no
    // pass is on. With 10 entries, the sixth gap triggers it and the fifth does not.
    if (!_calling && _gaps > _behaviours.size() / 2) CloseGaps();
    behaviour._listIndices[_step] = static_cast<int>(_behaviours.size());
    _behaviours.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) {
    const int index = std::exchange(behaviour._listIndices[_step], Behaviour::kNotListed);
    if (index == Behaviour::kNotListed) return;
    // The entry is nulled, not erased, so the indices held by the other behaviours and by a
    // running pass still fit.
    _behaviours[index] = nullptr;
    ++_gaps;
}

void BehaviourList::CallAll() {
    _calling = true;
    // The count is taken once, so a behaviour enabled during the pass waits for the next one, by
    // which time its OnStart has run. Indexing also survives a reallocation when the vector grows.
    for (size_t i = 0, count = _behaviours.size(); i < count; ++i) {
        if (Behaviour* behaviour = _behaviours[i]) Guarded([&] { (behaviour->*_hook)(); });
    }
    _calling = false;
    if (_gaps > 0) CloseGaps();
}

void BehaviourList::CloseGaps() {
    std::erase(_behaviours, nullptr);
    for (int index = 0; Behaviour * behaviour : _behaviours) behaviour->_listIndices[_step] = index++;
    _gaps = 0;
}

FrameLoop::FrameLoop()
    : _lists{{{Behaviour::kFixedUpdate, &Behaviour::OnFixedUpdate},
              {Behaviour::kUpdate, &Behaviour::OnUpdate},
              {Behaviour::kLateUpdate, &Behaviour::OnLateUpdate}}} {}

void FrameLoop::Step(double seconds) {
    const auto run = [this](auto... phases) { (On(phases).Invoke(), ...); };
    RoutineScheduler& routines = Service<RoutineScheduler>();

    Time::BeginFrame(seconds);
    StartNewcomers();
    run(FramePhase::Devices, FramePhase::Input, FramePhase::PointerEvents);
    // This may run several times in a frame or not at all, and physics follows the hooks of each
    // fixed step.
    while (Time::NextFixedStep()) {
        Run(Behaviour::kFixedUpdate);
        run(FramePhase::Physics);
    }
    Run(Behaviour::kUpdate);
    routines.Resume(ResumePoint::AfterUpdate);
    run(FramePhase::Tweens, FramePhase::Animation);
    Run(Behaviour::kLateUpdate);
    run(FramePhase::Simulation, FramePhase::Layout, FramePhase::Culling, FramePhase::Cameras, FramePhase::Overlay);
    routines.Resume(ResumePoint::EndOfFrame);
    run(FramePhase::Present);
    Service<ObjectStore>().EndFrame();
    Preferences::Save();
}

void FrameLoop::Add(Behaviour& behaviour) {
    if (!behaviour._started) _newcomers.push_back(&behaviour);
    for (int step = 0; step < Behaviour::kStepCount; ++step) {
        if (behaviour._overrides[step]) _lists[step].Add(behaviour);
    }
}

void FrameLoop::Remove(Behaviour& behaviour) {
    for (BehaviourList& list : _lists) list.Remove(behaviour);
}

void FrameLoop::Skip(Behaviour& behaviour, Behaviour::Step step) {
    behaviour._overrides[step] = false;
    _lists[step].Remove(behaviour);
}

void FrameLoop::Run(Behaviour::Step step) {
    // Behaviours enabled since the last step, perhaps by a phase of this same frame, start here
    // ahead of their first hook.
    StartNewcomers();
    _lists[step].CallAll();
}

void FrameLoop::StartNewcomers() {
    // By index: one that starts may enable more.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Behaviour* behaviour = _newcomers[i].get();
        // The order of tests matters: one that is no longer running is dropped without being
        // marked as started, so enabling it again queues it anew. One queued twice starts once,
        // since the exchange finds the flag already set.
        if (!behaviour || !behaviour->_running || std::exchange(behaviour->_started, true)) continue;
        Guarded([&] { behaviour->OnStart(); });
    }
    _newcomers.clear();
}

void FrameLoop::ReportFocus(bool hasFocus) {
    // A repeated report of the same state stops here, so behaviours hear only of changes.
    if (Application::isFocused() == hasFocus) return;
    Application::StoreFocus(hasFocus);
    Broadcast([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
}

void FrameLoop::ReportPause(bool isPaused) {
    if (Application::isPaused() == isPaused) return;
    Application::StorePause(isPaused);
    Broadcast([&](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
    Preferences::Save();
}

void FrameLoop::ReportQuit() {
    Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void FrameLoop::Broadcast(const Callback<void(Behaviour&)>& hook) {
    for (const Ref<Object>& object : Service<ObjectStore>().FindAll(ObjectType::Of<Behaviour>())) {
        const Ref<Behaviour> behaviour = object.As<Behaviour>();
        // Tested just before each call, because an earlier hook may have deactivated this one's
        // object.
        if (!behaviour || !behaviour->_created || !behaviour->gameObject()->activeInHierarchy()) continue;
        Guarded([&] { hook(*behaviour); });
    }
}

Event<>& Frame::On(FramePhase phase) { return Service<FrameLoop>().On(phase); }
void Frame::ReportFocus(bool hasFocus) { Service<FrameLoop>().ReportFocus(hasFocus); }
void Frame::ReportPause(bool isPaused) { Service<FrameLoop>().ReportPause(isPaused); }

}  // namespace Morvex
