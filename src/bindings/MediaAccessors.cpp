#include "bindings/ChildAccessor.h"
#include "media/pictures/PictureAccessors.h"

namespace Tavlo {

void BindMediaAccessors(const Modules& modules) {
    BindChildAccessor(modules, "GetUrlImage", &UIUtil::GetUrlImage);
    BindChildAccessor(modules, "SetUrlImage", &UIUtil::SetUrlImage);
    BindChildAccessor(modules, "GetQRCodeImage", &UIUtil::GetQRCodeImage);
    BindChildAccessor(modules, "SetQRCodeImage", &UIUtil::SetQRCodeImage);
}

}  // namespace Tavlo
