/*
 * Finds a picture widget on the child at a sub-path and hands it a URL or a code. The setters do
 * nothing when the getter finds no widget, so a caller that has to know must use the getter
 * itself.
 */
#pragma once

#include "media/pictures/QRCodeImage.h"
#include "media/pictures/UrlImage.h"
#include "ui/panels/ChildAccessors.h"

/// The child accessors for the picture widgets.
namespace Tavlo::UIUtil {

inline Morvex::Ref<UrlImage> GetUrlImage(Root trans, std::string_view subPath) {
    return GetChildComponent<UrlImage>(trans, subPath);
}

inline void SetUrlImage(Root trans, std::string_view subPath, const std::string& url) {
    if (const auto image = GetUrlImage(trans, subPath)) image->SetPath(url);
}

inline Morvex::Ref<QRCodeImage> GetQRCodeImage(Root trans, std::string_view subPath) {
    return GetChildComponent<QRCodeImage>(trans, subPath);
}

inline void SetQRCodeImage(Root trans, std::string_view subPath, const std::string& code) {
    if (const auto image = GetQRCodeImage(trans, subPath)) image->SetCode(code);
}

}  // namespace Tavlo::UIUtil
