#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Shows one of two objects. They stay as authored until it is first set.
class GameObjectSwitch final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<GameObjectSwitch>& fields);

    bool showLeft() const { return _showLeft; }
    void SetShowLeft(bool show);

private:
    Morvex::Ref<Morvex::GameObject> _left, _right;
    bool _showLeft = true;
};

}  // namespace Tavlo
