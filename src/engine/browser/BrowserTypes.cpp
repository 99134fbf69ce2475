/*
 * Adds the two web view components to the given type table, under the names passed as text.
 */
#include "engine/browser/BrowserTypes.h"

#include "engine/browser/CanvasWebView.h"
#include "engine/browser/OverlayWebView.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {

void RegisterBrowserTypes(ComponentTypes& types) {
    types.Add<CanvasWebView>("CanvasWebView");
    types.Add<OverlayWebView>("OverlayWebView");
}

}  // namespace Morvex
