/*
 * Makes a canvas web view from a template or from nothing, and removes the one before it first.
 */
#include "media/web/HostedWebView.h"

#include "engine/base/Error.h"
#include "engine/scene/Hierarchy.h"

namespace Tavlo {

using namespace Morvex;

void HostedWebView::Create(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
    Destroy();
    if (!prefab) {
        _canvasWebView = CanvasWebView::CreateIn(parent);
        _instance = _canvasWebView->gameObject();
        return;
    }
    // Checked before copying, so a wrong template leaves no stray copy behind. The previous view
    // is already gone by then.
    if (!prefab->GetComponentInChildren<CanvasWebView>(true)) throw Error("{} has no CanvasWebView", prefab->name());
    const Ref<GameObject> instance = Instantiate(*prefab, parent);
    instance->SetActive(true);
    _instance = instance;
    _canvasWebView = instance->GetComponentInChildren<CanvasWebView>(true);
}

}  // namespace Tavlo
