/*
 * Lays a private web view over the screen, on a canvas of its own, and reports its events through
 * the callbacks. Commands go through WhenReady, which queues them and tries at once to run the
 * queue; OnUpdate tries again until the view is ready. So they run in the order given, whether the
 * browser was up or not.
 */
#include "engine/browser/OverlayWebView.h"

#include "engine/browser/CanvasWebView.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RawImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LastingObject.h"

namespace Morvex {

void OverlayWebView::OnCreate() {
    _canvas = NewLastingObject("OverlayWebView");
    // The highest order of 16 bits, 32767, to lie above the other canvases.
    _canvas->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<int16_t>::max());
    _canvas->GetOrAddComponent<GraphicRaycaster>();
    _surface = CanvasWebView::CreateIn(_canvas->transform(), WebView::Storage::Private);
    SetVisibility(false);
    // Queued first here, so the listeners are in place before any load that is asked for after
    // this.
    WhenReady([this](WebView& view) { Listen(view); });
}

// The canvas is a lasting object of its own that would outlive this one. It goes at once, as the
// view's listeners hold `this`.
void OverlayWebView::OnDestroy() { DestroyImmediate(_canvas); }

/// The view goes no later than this component, so its listeners may point here.
void OverlayWebView::Listen(WebView& view) {
    view.messageEmitted.AddListener([this](const std::string& text) { _callbacks.onMessage(text); });
    view.loadFailed.AddListener([this](const std::string& reason) { _callbacks.onError(reason); });
    view.httpError.AddListener([this](int status) { _callbacks.onHttpError(std::to_string(status)); });
    view.urlHooked.AddListener([this](const std::string& url) { _callbacks.onHooked(url); });
    // A failed load is not passed on here, as loadFailed has already brought its reason to
    // onError.
    view.loadProgressChanged.AddListener([this, &view](ProgressChangeType type, float /*progress*/) {
        if (type == ProgressChangeType::Started) _callbacks.onStarted(view.url());
        if (type == ProgressChangeType::Finished) _callbacks.onLoaded(view.url());
    });
}

void OverlayWebView::WhenReady(Callback<void(WebView&)> command) {
    _waiting.push_back(std::move(command));
    OnUpdate();
}

void OverlayWebView::OnUpdate() {
    if (const auto view = _surface ? _surface->webView() : nullptr) {
        // The queue is emptied before it is run, so a command may itself call WhenReady without
        // disturbing the loop.
        for (const auto& command : std::exchange(_waiting, {})) command(*view);
    }
}

void OverlayWebView::LoadURL(const std::string& url) {
    // The command keeps a copy of the text, since it may run frames later.
    WhenReady([url](WebView& view) { view.LoadUrl(url); });
}

void OverlayWebView::EvaluateJS(const std::string& script) {
    WhenReady([script](WebView& view) { view.ExecuteJavaScript(script); });
}

void OverlayWebView::SetTextZoom(int percent) {
    WhenReady([percent](WebView& view) { view.SetTextZoom(percent); });
}

void OverlayWebView::ClearCache() {
    WhenReady([](WebView& view) { view.ClearCache(); });
}

void OverlayWebView::ClearCookies() {
    WhenReady([](WebView& view) { view.ClearCookies(); });
}

bool OverlayWebView::visibility() const { return _surface && _surface->GetComponent<RawImage>()->enabled(); }

// Switches the image alone: the page stays loaded and still takes commands while hidden.
void OverlayWebView::SetVisibility(bool visible) {
    if (_surface) _surface->GetComponent<RawImage>()->SetEnabled(visible);
}

void OverlayWebView::SetMargins(int left, int top, int right, int bottom) {
    _margins = {left, right, top, bottom};
    // The offsets are those of the lower left and upper right corners, with y upwards. Margins of
    // left 10, top 20, right 30 and bottom 40 give (10, 40) and (-30, -20).
    if (_surface) _surface->rectTransform()->SetOffsets(Vector2(left, bottom), -Vector2(right, top));
}

}  // namespace Morvex
