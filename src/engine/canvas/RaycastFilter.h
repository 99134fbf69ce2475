#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace Morvex {

class Camera;

/// A behaviour that can turn down a pointer's hit on a graphic on or below its object.
class ICanvasRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;

protected:
    ~ICanvasRaycastFilter() = default;
};

}  // namespace Morvex
