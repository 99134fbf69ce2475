#pragma once

#include <memory>
#include <string>

struct lua_State;

namespace Morvex {

/// A script value held from C++, of any type. Copies share one reference, which keeps the value from being collected.
/// It reads as nil once it is disposed or its state is closed. Main thread only.
///
/// The host mostly just stores these and hands them back; Convert.h has the typed operations.
class LuaValue {
public:
    LuaValue() = default;
    /// The value at `index` of the stack.
    LuaValue(lua_State* L, int index);

    /// False for nil.
    explicit operator bool() const { return state() != nullptr; }
    bool IsTable() const;
    /// What the script's `tostring` gives.
    std::string ToString() const;
    /// Lets go of the value, for all copies.
    void Dispose() const;

    /// The main state that the value lives in; null for nil.
    lua_State* state() const;
    void Push(lua_State* L) const;

private:
    struct Reference;

    std::shared_ptr<Reference> _reference;
};

}  // namespace Morvex
