#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// A key with exactly the modifiers that must be down.
struct ShortCut {
    std::string name;
    Morvex::KeyCode keyCode;
    bool shiftDown, ctrlDown, altDown;
    Morvex::Callback<void()> callback;
};

/// The scripts' keyboard shortcuts, and the gesture that asks for the debug panel: a finger in each corner.
class ShortCutManager final : public Morvex::Behaviour {
public:
    /// Replaces, with a warning, a shortcut of the same keys.
    void RegisterShortCut(std::string name, Morvex::KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown,
                          Morvex::Callback<void()> callback);
    void UnregisterShortCut(Morvex::KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown);
    std::shared_ptr<ShortCut> FindShortCut(Morvex::KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown) const;

    Morvex::Callback<void()> showDebugPanelCallback;

private:
    /// Follows a pair of keys by their going down and up, so that one held across a change of focus counts as up.
    struct Modifier {
        void Track(Morvex::KeyCode leftKey, Morvex::KeyCode rightKey);
        bool isDown() const { return left || right; }

        bool left = false, right = false;
    };

    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

    Modifier _shift, _ctrl, _alt;
    std::vector<std::shared_ptr<ShortCut>> _shortCutList;
};

}  // namespace Tavlo
