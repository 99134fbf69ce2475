#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Frame.h"

namespace Morvex {

/// The running behaviours that want one of the per-frame hooks, in the order in which they were enabled.
class BehaviourList {
public:
    BehaviourList(int step, void (Behaviour::*hook)()) : _step(step), _hook(hook) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    void CallAll();

private:
    void CloseGaps();

    int _step;
    void (Behaviour::*_hook)();
    std::vector<Behaviour*> _behaviours;  // null where one was removed
    size_t _gaps = 0;
    bool _calling = false;
};

/// The service that runs a frame.
class FrameLoop {
public:
    FrameLoop();

    void Step(double seconds);
    Event<>& On(FramePhase phase) { return _phases[static_cast<size_t>(phase)]; }

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    /// The behaviour has nothing to do in this step, now or later.
    void Skip(Behaviour& behaviour, Behaviour::Step step);

    void ReportFocus(bool hasFocus);
    void ReportPause(bool isPaused);
    void ReportQuit();

private:
    void Run(Behaviour::Step step);
    void StartNewcomers();
    static void Broadcast(const Callback<void(Behaviour&)>& hook);

    std::array<BehaviourList, Behaviour::kStepCount> _lists;
    std::vector<Ref<Behaviour>> _newcomers;
    std::array<Event<>, static_cast<size_t>(FramePhase::Present) + 1> _phases;
};

}  // namespace Morvex
