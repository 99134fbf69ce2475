#pragma once

#include <deque>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/base/Event.h"
#include "engine/particles/QuadRenderer.h"

namespace Morvex {

/// Draws a ribbon along the way that its object has come. Its points stay, and age, while it is disabled.
class TrailRenderer final : public QuadRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    int positionCount() const { return static_cast<int>(_points.size()); }
    void Clear() { _points.clear(); }
    Bounds bounds() const override;

    /// The seconds that a point lasts.
    float time = 1;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    /// Both run from 0 for a new point to 1 for one that is about to go.
    AnimationCurve widthCurve = AnimationCurve::Constant(1);
    Gradient colorGradient;
    float widthMultiplier = 1;

private:
    struct Point {
        Vector3 position;
        float birth;
    };

    void OnEnable() override;
    void OnDisable() override;
    void AddQuads(const Camera& camera) override;
    void Record();
    float AgeOf(const Point& point) const;
    float HalfWidthAt(const Point& point) const {
        return std::abs(widthMultiplier * widthCurve.Evaluate(AgeOf(point))) / 2;
    }

    std::deque<Point> _points;  // oldest first
    Subscription _eachFrame;
};

}  // namespace Morvex
