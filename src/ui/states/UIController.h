#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavlo {

class UIController;

/// Reacts when a controller that lists it gets another index.
class UIControllerTarget : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIControllerTarget>& fields);

    virtual void OnChangeController() = 0;

    /// Whose index it reads.
    Morvex::Ref<UIController> controller;

protected:
    void OnDestroy() override;
};

/// One index out of a list of named ones, which drives its targets. Nothing is applied before the first change.
class UIController final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIController>& fields);

    /// Looks on that object only.
    static Morvex::Ref<UIController> GetController(const Morvex::Ref<Morvex::Transform>& tran,
                                                   std::string_view controllerName);
    /// Those on all the node's ancestors, nearest first.
    static std::vector<Morvex::Ref<UIController>> GetControllers(const Morvex::Transform& node);

    int selectedIndex() const { return _selectedIndex; }
    /// Ignores an index that has no name.
    void SetSelectedIndex(int index);

    /// False when it is listed already.
    bool AddControllerTarget(const Morvex::Ref<UIControllerTarget>& target);
    bool RemoveControllerTarget(const Morvex::Ref<UIControllerTarget>& target);
    void ClearControllerTarget() { targets.clear(); }

    /// Called after the targets, with the new index and the old.
    Morvex::Callback<void(int, int)> action;
    std::string controllerName;
    std::vector<std::string> indexs;
    std::vector<Morvex::Ref<UIControllerTarget>> targets;

private:
    int _selectedIndex = 0;
};

}  // namespace Tavlo
