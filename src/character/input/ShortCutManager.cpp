#include "character/input/ShortCutManager.h"

#include <algorithm>

#include "core/utility/SceneHelpers.h"
#include "engine/base/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace Tavlo {

using namespace Morvex;

namespace {

bool HasModifiers(const ShortCut& shortCut, bool shift, bool ctrl, bool alt) {
    return shortCut.shiftDown == shift && shortCut.ctrlDown == ctrl && shortCut.altDown == alt;
}

bool IsFingerInEachCorner() {
    if (Input::touchCount() != 4) return false;
    int corners = 0;
    for (const Touch& touch : Input::touches()) {
        const Vector2 eighths = touch.position * 8.f / Vector2(Screen::width(), Screen::height());
        const bool right = eighths.x > 7;
        const bool top = eighths.y > 7;
        if ((right || eighths.x < 1) && (top || eighths.y < 1)) corners |= 1 << (right + 2 * top);
    }
    return corners == 0b1111;
}

}  // namespace

void ShortCutManager::RegisterShortCut(std::string name, KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown,
                                       Callback<void()> callback) {
    ShortCut shortCut{std::move(name), keyCode, shiftDown, ctrlDown, altDown, std::move(callback)};
    if (const auto existing = FindShortCut(keyCode, shiftDown, ctrlDown, altDown)) {
        Log::Warning("ShortCutManager:ShortCut Exists!!Origin name = {0}, KeyCode = {1}", existing->name,
                     KeyName(keyCode));
        *existing = std::move(shortCut);
    } else {
        _shortCutList.push_back(std::make_shared<ShortCut>(std::move(shortCut)));
    }
}

void ShortCutManager::UnregisterShortCut(KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown) {
    std::erase(_shortCutList, FindShortCut(keyCode, shiftDown, ctrlDown, altDown));
}

std::shared_ptr<ShortCut> ShortCutManager::FindShortCut(KeyCode keyCode, bool shiftDown, bool ctrlDown,
                                                        bool altDown) const {
    const auto found = std::ranges::find_if(_shortCutList, [&](const auto& shortCut) {
        return shortCut->keyCode == keyCode && HasModifiers(*shortCut, shiftDown, ctrlDown, altDown);
    });
    return found == _shortCutList.end() ? nullptr : *found;
}

void ShortCutManager::Modifier::Track(KeyCode leftKey, KeyCode rightKey) {
    left = (left || Input::GetKeyDown(leftKey)) && !Input::GetKeyUp(leftKey);
    right = (right || Input::GetKeyDown(rightKey)) && !Input::GetKeyUp(rightKey);
}

void ShortCutManager::OnUpdate() {
    _shift.Track(KeyCode::LeftShift, KeyCode::RightShift);
    _ctrl.Track(KeyCode::LeftControl, KeyCode::RightControl);
    _alt.Track(KeyCode::LeftAlt, KeyCode::RightAlt);

    if (Input::anyKeyDown()) {
        // A copy, because a callback may register and unregister: none is skipped, and none fires twice.
        for (const auto& shortCut : std::vector(_shortCutList)) {
            const bool pressed = Input::GetKeyDown(shortCut->keyCode) &&
                                 HasModifiers(*shortCut, _shift.isDown(), _ctrl.isDown(), _alt.isDown());
            if (pressed && std::ranges::count(_shortCutList, shortCut) > 0 && !Utility::IsTyping())
                Guarded(shortCut->callback);
        }
    }
    if (IsFingerInEachCorner()) showDebugPanelCallback();
}

void ShortCutManager::OnApplicationFocus(bool) { _shift = _ctrl = _alt = {}; }

}  // namespace Tavlo
