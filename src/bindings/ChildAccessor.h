#pragma once

#include "bindings/Binding.h"
#include "ui/panels/UIModuleBase.h"

namespace Tavlo {

/// Binds a function that takes a root and a child path twice: in UIUtil, and as a method of every UI module, which is
/// its own root.
template <class Result, class... Args>
void BindChildAccessor(const Modules& modules, const char* name,
                       Result (*function)(UIUtil::Root, std::string_view, Args...)) {
    modules.tavlo.Table("UIUtil").Static(name, function);
    modules.tavlo.Extend<UIModuleBase>().Method(
        name, [function](UIModuleBase& module, std::string_view subPath, Args... args) {
            return function(module.transform(), subPath, args...);
        });
}

}  // namespace Tavlo
