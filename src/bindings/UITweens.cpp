/*
 * Adds tween methods to script classes through Extend, not Class; the tweens are free functions
 * rather than members, and the quoted names are the ones scripts call.
 */
#include "bindings/Binding.h"
#include "engine/canvas/text/Text.h"
#include "ui/panels/CustomTweenExtensions.h"

namespace Tavlo {

void BindUITweens(const Modules& modules) {
    using namespace CustomTweenExtensions;
    modules.engine.Extend<Text>().Method("DOTextNumber", &DOTextNumber);
    modules.engine.Extend<Transform>().Method("DOLocalRotateZ", &DOLocalRotateZ);
    modules.engine.Extend<RectTransform>()
        .Method("DOWidth", &DOWidth)
        .Method("DOHeight", &DOHeight)
        .Method("DOOffsetMinX", &DOOffsetMinX)
        .Method("DOOffsetMinY", &DOOffsetMinY);
}

}  // namespace Tavlo
