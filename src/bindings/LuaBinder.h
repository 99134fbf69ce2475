#pragma once

namespace Morvex {
class LuaState;
}

namespace Tavlo {

namespace LuaBinder {
/// Registers the whole script interface. Once for each state.
void Bind(Morvex::LuaState& state);
}  // namespace LuaBinder

/// Makes the host known to the running engine: its components to stored records, its interface to scripts.
void InstallHost();

}  // namespace Tavlo
