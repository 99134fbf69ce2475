#pragma once

#include "engine/browser/CanvasWebView.h"

namespace Tavlo {

/// The canvas web view that a component has made below its object.
class HostedWebView {
public:
    /// Replaces the one it has by a copy of the template; without a template, by a plain view that fills the parent.
    void Create(const Morvex::Ref<Morvex::GameObject>& prefab, const Morvex::Ref<Morvex::Transform>& parent);
    void Destroy() { Morvex::DestroyImmediate(_instance); }

    /// Null while there is none or it is not ready.
    std::shared_ptr<Morvex::WebView> webView() const { return _canvasWebView ? _canvasWebView->webView() : nullptr; }

private:
    Morvex::Ref<Morvex::Object> _instance;
    Morvex::Ref<Morvex::CanvasWebView> _canvasWebView;
};

}  // namespace Tavlo
