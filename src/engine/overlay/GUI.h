#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// A behaviour that draws over everything else, anew in each frame while it is enabled. For debugging aids.
class GUIBehaviour : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override { _passes.Reset(); }

private:
    virtual void OnGUI() = 0;

    Subscription _passes;
};

struct GUIStyle {
    int fontSize = 14;
    Color textColor = Colors::kWhite;
};

/// For use inside OnGUI. Areas are pixels from the top left of the screen.
namespace GUI {

void Label(Rect area, const std::string& text, const GUIStyle& style = {});
/// True in the frame in which it is clicked.
bool Button(Rect area, const std::string& text, const GUIStyle& style = {});

}  // namespace GUI
}  // namespace Morvex
