#include "character/input/FingerPostureListener.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

TouchPhase PhaseOf(bool begins, bool ends, bool held) {
    if (ends) return TouchPhase::Ended;
    if (begins) return TouchPhase::Began;
    return held ? TouchPhase::Stationary : TouchPhase::Canceled;
}

}  // namespace

void FingerPostureListener::Describe(Fields<FingerPostureListener>& fields) {
    fields.Add("_virtualSecondFingerMask", &FingerPostureListener::_virtualSecondFingerMask);
    fields.Add("_followOffset", &FingerPostureListener::_followOffset);
    fields.Add("_useMouse", &FingerPostureListener::_useMouse);
}

void FingerPostureListener::OnStart() { Log::Info("FingerPostureListener start !"); }

void FingerPostureListener::OnUpdate() { _useMouse ? CheckMouse() : CheckTouch(); }

void FingerPostureListener::CheckTouch() {
    Track(Input::touches());
    Recognise(Input::touches(), _oneFingerLastTouchPostion);
}

void FingerPostureListener::CheckMouse() {
    const Point pointer = Input::mousePosition();
    const auto eitherKey = [](bool (*test)(KeyCode)) { return test(KeyCode::LeftControl) || test(KeyCode::LeftShift); };
    const bool pressed = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0);
    Touch touches[] = {
        {0, PhaseOf(Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), pressed), pointer},
        {1, PhaseOf(!pressed && eitherKey(Input::GetKeyDown), eitherKey(Input::GetKeyUp), eitherKey(Input::GetKey)),
         pointer}};
    Track(touches);
    if (const Finger* second = FindFinger(1)) {
        touches[1].position = Input::GetKey(KeyCode::LeftControl) ? pointer + Point(_followOffset) : second->reference;
    }
    Recognise(touches, pointer);
}

FingerPostureListener::Finger* FingerPostureListener::FindFinger(int id) {
    const auto found = std::ranges::find(_validTouchFingerPositions, id, &Finger::id);
    return found == _validTouchFingerPositions.end() ? nullptr : &*found;
}

void FingerPostureListener::Track(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began && !touch.isEnding()) continue;
        std::erase_if(_validTouchFingerPositions, [&](const Finger& finger) { return finger.id == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) _validTouchFingerPositions.push_back({touch.fingerId, touch.position});
    }
    std::erase_if(_validTouchFingerPositions,
                  [&](const Finger& finger) { return std::ranges::count(touches, finger.id, &Touch::fingerId) == 0; });
}

void FingerPostureListener::Recognise(std::span<const Touch> touches, Point oneFingerEnd) {
    const size_t count = _validTouchFingerPositions.size();
    if (count != ONE_FINGER_TOUCH && _oneFingerPostureBegin) EndOneFingerPosture(oneFingerEnd);
    if (count != TWO_FINGER_TOUCH && std::exchange(_twoFingerPostureBegin, false)) onTwoFingerEnd();

    _tempValidTouches.clear();
    for (const Touch& touch : touches) {
        if (FindFinger(touch.fingerId)) _tempValidTouches.push_back(touch);
    }
    if (count == ONE_FINGER_TOUCH) StepOneFinger();
    if (count == TWO_FINGER_TOUCH) StepTwoFingers();
}

void FingerPostureListener::EndOneFingerPosture(Point position) {
    _oneFingerPostureBegin = false;
    _oneFingerLastTouchPostion = {};
    onOneFingerTouchEnd(position);
}

void FingerPostureListener::StepOneFinger() {
    if (_tempValidTouches.size() != ONE_FINGER_TOUCH) {
        Log::Info("one finger invalid !!!!!!! count = {}", _tempValidTouches.size());
        return EndOneFingerPosture(_oneFingerLastTouchPostion);
    }
    const Point position = _tempValidTouches[0].position;
    if (!std::exchange(_oneFingerPostureBegin, true)) {
        _oneFingerLastTouchPostion = _validTouchFingerPositions[0].reference = position;
        _oneFingerCheckRemain = ONE_FINGER_CHECK_INTERVAL;
        return onOneFingerTouchBegin(position);
    }
    // Only the first report waits: the timer is not wound up again.
    _oneFingerCheckRemain -= Time::deltaTime();
    if (_oneFingerCheckRemain > 0) return;
    const Point last = std::exchange(_oneFingerLastTouchPostion, position);
    onOneFingerTouch(position, last, position - last);
}

void FingerPostureListener::StepTwoFingers() {
    if (_tempValidTouches.size() != TWO_FINGER_TOUCH) {
        Log::Error("Two Touch Count Error !!!count = {0}", _tempValidTouches.size());
        _twoFingerPostureBegin = false;
        return;
    }
    const Point p0 = _tempValidTouches[0].position;
    const Point p1 = _tempValidTouches[1].position;
    Point& q0 = FindFinger(_tempValidTouches[0].fingerId)->reference;
    Point& q1 = FindFinger(_tempValidTouches[1].fingerId)->reference;

    const bool begins = !std::exchange(_twoFingerPostureBegin, true);
    if (!begins) {
        _twoFingerCheckRemain -= Time::deltaTime();
        if (_twoFingerCheckRemain > 0 || !CalcTwoFingerPosture(p0, p1, q0, q1)) return;
    }
    q0 = p0;
    q1 = p1;
    _twoFingerCheckRemain = TWO_FINGER_CHECK_INTERVAL;
    if (begins) onTwoFingerBegin(p0, p1);
}

bool FingerPostureListener::CalcTwoFingerPosture(Point p0, Point p1, Point q0, Point q1) {
    const Point d0 = p0 - q0;
    const Point d1 = p1 - q1;
    const float m0 = glm::length(d0);
    const float m1 = glm::length(d1);
    if (m0 < MIN_MOVE_DELTA && m1 < MIN_MOVE_DELTA) return false;

    const Point line = p0 != p1 ? p0 - p1 : q0 - q1;
    if (line == Point()) {
        Log::Error("invaild touch ！！！！！");
        return false;
    }

    const float offLine = std::abs(Math::SignedAngle(m0 > 0 ? d0 : d1, line));
    if (glm::dot(d0, d1) > 0) {
        onTwoFingerMove(p0, p1, d0, d1);
    } else if (offLine > ANGLE_SAME_DIRECT && offLine < ANGLE_REVERSE_DIRECT) {
        // The pivot lies nearer to the finger that moved less, and on a finger that did not move.
        const Point pivot = q0 + (q1 - q0) * (m0 / (m0 + m1));
        onTwoFingerRotate(Math::SignedAngle(q0 - q1, p0 - p1), pivot, m0 >= m1 ? p0 : p1);
    } else if (const float changed = glm::distance(p0, p1) - glm::distance(q0, q1); changed != 0) {
        onTwoFingerStretch(changed, p0, p1);
    } else {
        Log::Error("?????????? what happened");
    }
    return true;
}

}  // namespace Tavlo
