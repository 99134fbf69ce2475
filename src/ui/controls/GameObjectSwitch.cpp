/*
 * Switches between two objects by activating one and deactivating the other.
 */
#include "ui/controls/GameObjectSwitch.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void GameObjectSwitch::Describe(Fields<GameObjectSwitch>& fields) {
    fields.Add("_left", &GameObjectSwitch::_left);
    fields.Add("_right", &GameObjectSwitch::_right);
    fields.Add("_showLeft", &GameObjectSwitch::_showLeft);
}

// Applies even an unchanged value: _showLeft starts as true while the objects may not match it
// yet. Either side may be unset.
void GameObjectSwitch::SetShowLeft(bool show) {
    _showLeft = show;
    if (_left) _left->SetActive(show);
    if (_right) _right->SetActive(!show);
}

}  // namespace Tavlo
