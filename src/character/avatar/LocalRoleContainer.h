#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/script/LuaValue.h"

namespace Tavlo {

/// Holds a companion that script functions make below it before its first frame, drive, and take away with it.
class LocalRoleContainer final : public Morvex::Behaviour {
public:
    using Value = Morvex::LuaValue;

    void CallFunc(const std::string& funcName, const Value& param1, const Value& param2, const Value& param3) {
        if (_localRole) _localRoleCallFunc(_localRole, funcName, param1, param2, param3);
    }

    Morvex::Callback<Value(Morvex::Ref<Morvex::Transform>)> _createLocalRole;
    Morvex::Callback<void(Value role)> _destroyLocalRole;
    Morvex::Callback<void(Value role, std::string funcName, Value, Value, Value)> _localRoleCallFunc;

private:
    void OnStart() override { _localRole = _createLocalRole(transform()); }
    void OnDestroy() override {
        if (_localRole) _destroyLocalRole(std::exchange(_localRole, {}));
    }

    Value _localRole;
};

}  // namespace Tavlo
