/*
 * Gives Lua access to the code that flips a layout for the language direction. A script can work
 * through a UILanguageDirectionFitter component or call the flip functions of
 * UILanguageDirectionUtil directly.
 */
#include "bindings/Binding.h"
#include "ui/mirroring/UILanguageDirectionFitter.h"
#include "ui/mirroring/UILanguageDirectionUtil.h"

namespace Tavlo {

void BindUIMirroring(const Modules& modules) {
    // rtl is written through SetRtl and not as a field, so a script's assignment runs the same
    // code as a C++ caller's.
    modules.tavlo.Class<UILanguageDirectionFitter, Behaviour>("UILanguageDirectionFitter")
        .Property("rtl", &UILanguageDirectionFitter::rtl, &UILanguageDirectionFitter::SetRtl)
        .Method("FitLanguageDirection", &UILanguageDirectionFitter::FitLanguageDirection);

    // Registered with no members of its own, which still lets scripts refer to the component by
    // type.
    modules.tavlo.Class<UILanguageDirectionFitterBinder, Behaviour>("UILanguageDirectionFitterBinder");

    // A table and not a class: these are free-standing functions, called without an instance. Each
    // key repeats the C++ name, so renaming a function here also breaks the scripts that call it.
    modules.tavlo.Table("UILanguageDirectionUtil")
        .Static("Flip", &UILanguageDirectionUtil::Flip)
        .Static("FlipRecursive", &UILanguageDirectionUtil::FlipRecursive)
        .Static("FlipChildren", &UILanguageDirectionUtil::FlipChildren)
        .Static("FlipRectTransform", &UILanguageDirectionUtil::FlipRectTransform)
        .Static("FlipPanelScreenOffsetAnimation", &UILanguageDirectionUtil::FlipPanelScreenOffsetAnimation)
        .Static("FlipHorizontalLayoutGroup", &UILanguageDirectionUtil::FlipHorizontalLayoutGroup)
        .Static("FlipVerticalLayoutGroup", &UILanguageDirectionUtil::FlipVerticalLayoutGroup)
        .Static("FlipGridLayoutGroup", &UILanguageDirectionUtil::FlipGridLayoutGroup)
        .Static("FlipFlowLayoutGroup", &UILanguageDirectionUtil::FlipFlowLayoutGroup)
        .Static("FlipCustomUIScrollableComponent", &UILanguageDirectionUtil::FlipCustomUIScrollableComponent)
        .Static("FlipText", &UILanguageDirectionUtil::FlipText)
        .Static("FlipRichText", &UILanguageDirectionUtil::FlipRichText)
        .Static("FlipImage", &UILanguageDirectionUtil::FlipImage)
        .Static("FlipAsyncImage", &UILanguageDirectionUtil::FlipAsyncImage)
        .Static("FlipRawImageExtension", &UILanguageDirectionUtil::FlipRawImageExtension)
        .Static("FlipSlider", &UILanguageDirectionUtil::FlipSlider);
}

}  // namespace Tavlo
