/*
 * Exposes the two controllers that switch a UI between indexed states, StateController with its
 * nested StateNode and UIController, to Lua.
 */
#include "bindings/Binding.h"
#include "ui/states/StateController.h"
#include "ui/states/UIController.h"

namespace Tavlo {

void BindUIStates(const Modules& modules) {
    // GetController is static, so scripts call it on the class and not on an instance.
    modules.tavlo.Class<StateController, Behaviour>("StateController")
        .Method("CheckButtonLikeComponent", &StateController::CheckButtonLikeComponent)
        .Property("hasStateButtonComp", &StateController::hasStateButtonComp)
        .Static("GetController", &StateController::GetController);
    // StateNode is registered without a base and beneath StateController. selectedIndex is written
    // through its setter, so assigning it runs SetSelectedIndex.
    modules.tavlo.Sub("StateController")
        .Class<StateController::StateNode>("StateNode")
        .Property("selectedIndex", &StateController::StateNode::selectedIndex,
                  &StateController::StateNode::SetSelectedIndex);

    // selectedIndex lives on the controller itself here, not on a node. indexs is the name scripts
    // see, odd spelling included.
    modules.tavlo.Class<UIController, Behaviour>("UIController")
        .Field("controllerName", &UIController::controllerName)
        .Field("indexs", &UIController::indexs)
        .Field("action", &UIController::action)
        .Property("selectedIndex", &UIController::selectedIndex, &UIController::SetSelectedIndex)
        .Method("AddControllerTarget", &UIController::AddControllerTarget)
        .Method("RemoveControllerTarget", &UIController::RemoveControllerTarget)
        .Method("ClearControllerTarget", &UIController::ClearControllerTarget)
        .Static("GetController", &UIController::GetController);
}

}  // namespace Tavlo
