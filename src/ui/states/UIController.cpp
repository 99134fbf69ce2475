/*
 * Lets one selected index drive a list of targets. SetSelectedIndex stores the new index, has the
 * listed targets react through OnChangeController, and then reports the change through action. A
 * target takes itself off the lists of the controllers above it when it is destroyed.
 */
#include "ui/states/UIController.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void UIControllerTarget::Describe(Fields<UIControllerTarget>& fields) {
    fields.Add("controller", &UIControllerTarget::controller);
}

void UIControllerTarget::OnDestroy() {
    // Visits every controller above, not just the one in controller, since several may list this
    // target.
    for (const Ref<UIController>& above : UIController::GetControllers(*transform()))
        above->RemoveControllerTarget(this);
}

void UIController::Describe(Fields<UIController>& fields) {
    fields.Add("controllerName", &UIController::controllerName);
    fields.Add("indexs", &UIController::indexs);
    fields.Add("targets", &UIController::targets);
    fields.Add("_selectedIndex", &UIController::_selectedIndex);
}

Ref<UIController> UIController::GetController(const Ref<Transform>& tran, std::string_view controllerName) {
    if (!tran) return nullptr;
    for (const Ref<UIController>& controller : tran->GetComponents<UIController>()) {
        if (controller->controllerName == controllerName) return controller;
    }
    return nullptr;
}

std::vector<Ref<UIController>> UIController::GetControllers(const Transform& node) {
    std::vector<Ref<UIController>> found;
    // Starts at the parent, so controllers on the node itself are not found.
    for (const Transform* above = node.parent().get(); above; above = above->parent().get()) {
        std::ranges::copy(above->GetComponents<UIController>(), std::back_inserter(found));
    }
    return found;
}

void UIController::SetSelectedIndex(int index) {
    // The cast turns a negative index into a huge one, so -1 is refused by the same test as an
    // index past the end.
    if (index == _selectedIndex || static_cast<size_t>(index) >= indexs.size()) return;
    // Stored before the loop, because targets read selectedIndex() while they react.
    const int old = std::exchange(_selectedIndex, index);
    // Walks a copy, so that a target may change the list while it reacts.
    for (const Ref<UIControllerTarget>& target : std::vector(targets)) {
        if (target) Guarded([&] { target->OnChangeController(); });
    }
    action(index, old);
}

bool UIController::AddControllerTarget(const Ref<UIControllerTarget>& target) {
    if (std::ranges::find(targets, target) != targets.end()) return false;
    targets.push_back(target);
    return true;
}

bool UIController::RemoveControllerTarget(const Ref<UIControllerTarget>& target) {
    const auto found = std::ranges::find(targets, target);
    if (found == targets.end()) return false;
    targets.erase(found);
    return true;
}

}  // namespace Tavlo
