#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// A listener that is authored with its template: when an event of the control on its object fires, it sets a property
/// of another object, without a script.
class StoredListener final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<StoredListener>& fields);

private:
    void OnFieldsSet() override;
    void OnEnable() override;
    void OnDisable() override { _subscription.Reset(); }

    void Apply(bool eventFlag) const;

    std::string _event = "onClick";
    Morvex::Ref<Morvex::GameObject> _target;
    std::string _property = "active";
    std::optional<bool> _flag;  // without one, a toggle's state, or true for the other events
    std::string _text;
    Morvex::Subscription _subscription;
};

}  // namespace Tavlo
