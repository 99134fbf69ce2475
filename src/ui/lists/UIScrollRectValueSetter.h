#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Gives the engine's scroll view on its object the normalised positions set here, in its next update. At first these
/// are the top and the left.
class UIScrollRectValueSetter final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIScrollRectValueSetter>& fields);

    float valueV() const { return _valueV; }
    void SetValueV(float value);
    float valueH() const { return _valueH; }
    void SetValueH(float value);

private:
    void OnUpdate() override;

    bool _vDirty = true;
    float _valueV = 1;
    bool _hDirty = true;
    float _valueH = 0;
};

}  // namespace Tavlo
