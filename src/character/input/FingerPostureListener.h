#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Turns the touches of each frame into one-finger and two-finger postures for the scripts. It moves nothing itself.
class FingerPostureListener final : public Morvex::Behaviour {
public:
    using Point = Morvex::Vector2;

    static void Describe(Morvex::Fields<FingerPostureListener>& fields);

    Morvex::Callback<void(Point position)> onOneFingerTouchBegin;
    Morvex::Callback<void(Point curr, Point last, Point move)> onOneFingerTouch;
    Morvex::Callback<void(Point position)> onOneFingerTouchEnd;

    Morvex::Callback<void(Point pos0, Point pos1)> onTwoFingerBegin;
    Morvex::Callback<void(Point pos0, Point pos1, Point direct0, Point direct1)> onTwoFingerMove;
    /// `changed` is positive when the fingers part.
    Morvex::Callback<void(float changed, Point pos0, Point pos1)> onTwoFingerStretch;
    /// `angle` is positive counter-clockwise.
    Morvex::Callback<void(float angle, Point axis, Point rotator)> onTwoFingerRotate;
    Morvex::Callback<void()> onTwoFingerEnd;

    /// Kept for the scripts.
    bool _virtualSecondFingerMask = false;
    /// For desktop runs: the left button is the first finger. A key pressed before it adds a second, which follows the
    /// pointer for Left Control and stays where it was put for Left Shift.
    bool _useMouse = false;

private:
    static constexpr size_t ONE_FINGER_TOUCH = 1;
    static constexpr size_t TWO_FINGER_TOUCH = 2;
    /// A movement this near to the line between the fingers, or this far from it, runs along it.
    static constexpr float ANGLE_SAME_DIRECT = 30;
    static constexpr float ANGLE_REVERSE_DIRECT = 150;
    static constexpr float MIN_MOVE_DELTA = 10;  // pixels
    static constexpr float TWO_FINGER_CHECK_INTERVAL = 0.1f;
    static constexpr float ONE_FINGER_CHECK_INTERVAL = 0.1f;

    struct Finger {
        int id;
        /// From where the posture measures movement.
        Point reference;
    };

    void OnStart() override;
    void OnUpdate() override;
    void CheckTouch();
    void CheckMouse();

    Finger* FindFinger(int id);
    void Track(std::span<const Morvex::Touch> touches);
    void Recognise(std::span<const Morvex::Touch> touches, Point oneFingerEnd);
    void EndOneFingerPosture(Point position);
    void StepOneFinger();
    void StepTwoFingers();
    /// From the reference positions q to the present ones p. False when they show no posture yet.
    bool CalcTwoFingerPosture(Point p0, Point p1, Point q0, Point q1);

    std::vector<Finger> _validTouchFingerPositions;
    std::vector<Morvex::Touch> _tempValidTouches;
    Morvex::Vector3 _followOffset{5, 20, 0};

    bool _twoFingerPostureBegin = false;
    float _twoFingerCheckRemain = 0;
    bool _oneFingerPostureBegin = false;
    Point _oneFingerLastTouchPostion;
    float _oneFingerCheckRemain = 0;
};

}  // namespace Tavlo
