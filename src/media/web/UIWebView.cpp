/*
 * Shows web pages in two ways. UIWebView lays an overlay view over the screen, creates it on
 * enable, fits its margins to the rectangle on every update and destroys it on disable. UIWebView2
 * keeps a view inside the canvas and waits in a routine until it is ready. Both store the URL
 * first, so one set while disabled is loaded on the next enable.
 */
#include "media/web/UIWebView.h"

#include "engine/base/Strings.h"
#include "engine/browser/CanvasWebView.h"
#include "engine/browser/OverlayWebView.h"
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void UIWebView::Describe(Fields<UIWebView>& fields) { fields.Add("_url", &UIWebView::_url); }

void UIWebView::SetUrl(const std::string& url) {
    _url = url;
    if (isActiveAndEnabled()) LoadUrl();
}

void UIWebView::OnEnable() {
    // The view has to exist before the other two steps: LoadUrl uses it unchecked, and the margins
    // would be skipped.
    CreateOverlayView();
    UpdateWebViewMargins();
    LoadUrl();
}

void UIWebView::CreateOverlayView() {
    const auto logger = [](const char* pattern) {
        return [pattern](const std::string& text) { Log::Info("{}", Strings::Compose(pattern, {text})); };
    };
    _overlayView = gameObject()->GetOrAddComponent<OverlayWebView>();
    const auto onLoaded = [log = logger("CallOnLoaded[{0}]"), view = _overlayView](const std::string& url) {
        log(url);
        // Has the loaded page post its browser's user agent as a message; onMessage writes
        // messages to the log.
        view->EvaluateJS("morvex.postMessage('ua=' + navigator.userAgent)");
    };
    _overlayView->Init({.onMessage = logger("CallFromJS[{0}]"),
                        .onError = logger("CallOnError[{0}]"),
                        .onHttpError = logger("CallOnHttpError[{0}]"),
                        .onLoaded = onLoaded,
                        .onStarted = logger("CallOnStarted[{0}]"),
                        .onHooked = logger("CallOnHooked[{0}]")});
    _overlayView->SetTextZoom(100);
}

void UIWebView::DestroyOverlayView() {
    // There is no view if the component was never enabled or has already cleaned up.
    if (!_overlayView) return;
    _overlayView->ClearCache();
    _overlayView->ClearCookies();
    DestroyImmediate(std::exchange(_overlayView, nullptr));
}

void UIWebView::LoadUrl() {
    constexpr size_t kShortestUrl = 11;
    // A URL of 10 UTF-16 units is ignored and one of 11 is loaded.
    if (Strings::ToUtf16(_url).size() < kShortestUrl) return;
    _overlayView->LoadURL(_url);
    _overlayView->SetVisibility(true);
}

void UIWebView::UpdateWebViewMargins() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->worldCamera() : nullptr;
    // Without a canvas camera the corners can't be projected, so the margins stay as they were.
    if (!_overlayView || !camera) return;
    const Rect rect = rectTransform()->rect();
    const auto onScreen = [&](Vector2 corner) {
        // Rounding errors of the projection are not to cost a whole pixel when the margin is truncated.
        const Vector3 world = transform()->position() + Vector3(corner, 0) * transform()->lossyScale();
        // For example, 99.9999 becomes 100 here and stays 100, where plain truncation would give
        // 99.
        return glm::round(Vector2(camera->WorldToScreenPoint(world)) * 100.f) / 100.f;
    };
    const Vector2 lower = onScreen(rect.min());
    // The upper corner is measured from the right and top edges. On a 1080 by 1920 screen, a
    // rectangle from (100, 200) to (980, 1500) gets the margins left 100, top 420, right 100 and
    // bottom 200.
    const Vector2 upper = Screen::size() - onScreen(rect.max());
    _overlayView->SetMargins(Math::TruncateToInt(lower.x), Math::TruncateToInt(upper.y), Math::TruncateToInt(upper.x),
                             Math::TruncateToInt(lower.y));
}

void UIWebView2::Describe(Fields<UIWebView2>& fields) {
    fields.Add("_canvasWebView", &UIWebView2::_canvasWebView);
    fields.Add("_url", &UIWebView2::_url);
}

CanvasWebView& UIWebView2::canvasWebView() {
    if (!_canvasWebView) _canvasWebView = GetComponentInChildren<CanvasWebView>(true);
    if (!_canvasWebView) _canvasWebView = CanvasWebView::CreateIn(transform());
    return *_canvasWebView;
}

void UIWebView2::SetUrl(const std::string& url) {
    // Stops a load that still waits for the view; CoLoad reads the URL only once the view is
    // ready.
    Unload();
    _url = url;
    if (isActiveAndEnabled()) Load();
}

void UIWebView2::Load() {
    if (!_url.empty()) StartRoutine(CoLoad());
}

Routine UIWebView2::CoLoad() {
    while (!canvasWebView().webView()) co_await NextFrame();
    canvasWebView().webView()->LoadUrl(_url);
}

void UIWebView2::Unload() {
    StopAllRoutines();
    // Reads the field and not canvasWebView(), which would create a view just to empty it.
    if (const auto view = _canvasWebView ? _canvasWebView->webView() : nullptr) view->LoadUrl("about:blank");
}

void UIWebView2::ExcuteJavaScript(const std::string& script) {
    if (const auto view = _canvasWebView ? _canvasWebView->webView() : nullptr) view->ExecuteJavaScript(script);
}

}  // namespace Tavlo
