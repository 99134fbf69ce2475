/*
 * Steers one page of the browser by commands and their replies, without waiting for any. Open
 * starts a chain in which each reply starts the next step: a context if the storage is private, a
 * target, then a session, by which commands and events are addressed. Replies hold the view
 * weakly, so it may be dropped at any time. An error in the chain ends in Break, after which
 * commands are dropped and loads fail with the kept reason.
 */
#include "engine/browser/WebView.h"

#include <algorithm>

#include "engine/base/Base64.h"
#include "engine/base/Service.h"
#include "engine/browser/Browser.h"

namespace Morvex {
namespace {

// The function that the browser adds to the page for messages to the host. The bridge below calls
// it by the same name, so the two must be changed together. It takes text alone, so the bridge
// turns other values into JSON: {a: 1} arrives as {"a":1}.
constexpr const char* kBinding = "morvexPost";
/// Runs in each document before its own scripts.
constexpr const char* kBridge = R"(
    window.morvex = new EventTarget();
    morvex.postMessage = message => morvexPost(typeof message === "string" ? message : JSON.stringify(message));
)";

// Disposing of a context closes the pages in it as well, so the target is closed by itself only
// when there is no context.
void Close(const std::string& context, const std::string& target) {
    Browser* browser = FindService<Browser>();
    if (!browser || !browser->isRunning()) return;
    if (!context.empty()) {
        browser->Call("", "Target.disposeBrowserContext", Json::Object({{"browserContextId", context}}));
    } else if (!target.empty()) {
        browser->Call("", "Target.closeTarget", Json::Object({{"targetId", target}}));
    }
}

}  // namespace

// The value is the index, so the names must follow the order of the enum, and a new value needs a
// name here.
std::string_view ToString(ProgressChangeType type) {
    constexpr std::string_view kNames[] = {"Started", "Finished", "Failed", "Updated"};
    return kNames[static_cast<int>(type)];
}

std::shared_ptr<WebView> WebView::Open(Storage storage) {
    const std::shared_ptr<WebView> view(new WebView);
    // A listener may drop the view, so each notice holds it until it has been dealt with.
    const std::weak_ptr weak = view;
    Browser& browser = Service<Browser>();
    view->_loss = browser.lost.Subscribe([weak](const std::string& reason) { weak.lock()->Break(reason); });
    view->_events =
        browser.notified.Subscribe([weak](const std::string& session, const std::string& method, const Json& event) {
            const auto view = weak.lock();
            // A view that is not attached yet has an empty session, and would otherwise take
            // notices that carry none for its own.
            if (!session.empty() && session == view->_session) view->OnPageEvent(method, event);
        });
    if (storage == Storage::Shared) {
        view->CreateTarget();
        return view;
    }
    view->SetUp("Target.createBrowserContext", {}, [](WebView& view, const Json& result) {
        view._context = result["browserContextId"].AsString();
        view.CreateTarget();
    });
    return view;
}

// Closes what is known by now. What the browser is still making is closed by the reply in SetUp.
WebView::~WebView() { Close(_context, _target); }

// One step of the chain. It is sent without a session, to the browser itself, and `next` runs only
// if the view still lives and the step has succeeded.
void WebView::SetUp(std::string_view method, Json parameters, Callback<void(WebView&, const Json&)> next) {
    const auto reply = [weak = weak_from_this(), next](const Json& result, const std::string& error) {
        if (const auto view = weak.lock()) return error.empty() ? next(*view, result) : view->Break(error);
        // What was made for a view that has gone meanwhile is closed again.
        if (result.Contains("browserContextId")) Close(result["browserContextId"].AsString(), "");
        // A late reply to Attach has neither id, and needs none: the destructor already knew that
        // target.
        if (result.Contains("targetId")) Close("", result["targetId"].AsString());
    };
    Service<Browser>().Call("", method, std::move(parameters), reply);
}

void WebView::CreateTarget() {
    // Only the front page of a window is drawn, so each view has a window to itself.
    Json target = Json::Object({{"url", "about:blank"}, {"newWindow", true}});
    // Without this the page opens in the browser's default context, which the shared views have in
    // common.
    if (!_context.empty()) target.Set("browserContextId", _context);
    SetUp("Target.createTarget", target, [](WebView& view, const Json& result) {
        view._target = result["targetId"].AsString();
        view.Attach();
    });
}

void WebView::Attach() {
    // Flattened, the session's messages travel on the same connection, marked with its id, which
    // is what Call and the notices rely on.
    const Json target = Json::Object({{"targetId", _target}, {"flatten", true}});
    SetUp("Target.attachToTarget", target, [](WebView& view, const Json& result) {
        // Before the commands below, as Command drops everything while there is no session.
        view._session = result["sessionId"].AsString();
        for (const char* method : {"Page.enable", "Runtime.enable", "Network.enable"}) view.Command(method);
        view.Command("Runtime.addBinding", Json::Object({{"name", kBinding}}));
        view.Command("Page.addScriptToEvaluateOnNewDocument", Json::Object({{"source", kBridge}}));
        view.Command("Page.setDownloadBehavior", Json::Object({{"behavior", "deny"}}));
        view.Command("Emulation.setTouchEmulationEnabled", Json::Object({{"enabled", true}}));
        // The page behaves as if it had the focus, though its window may not.
        view.Command("Emulation.setFocusEmulationEnabled", Json::Object({{"enabled", true}}));
        // Size and rendering may have been set before there was a session; they were kept in
        // fields and are sent now.
        view.ApplySize();
        view.ApplyRendering();
        view.AwaitFirstPage();
    });
}

/// A load that overtakes that of the empty page which every view starts with would not be told apart from it.
void WebView::AwaitFirstPage() {
    // Covers both cases, a page already loaded and one still loading. It yields 0 in place of the
    // load event, so that a plain value is returned.
    const char* loaded =
        "new Promise(done => document.readyState === 'complete' ? done() : onload = done).then(() => 0)";
    Service<Browser>().Call(_session, "Runtime.evaluate",
                            Json::Object({{"expression", loaded}, {"awaitPromise", true}}),
                            [weak = weak_from_this()](const Json&, const std::string&) {
                                // On an error too, or the view would stay unsettled for good.
                                if (const auto view = weak.lock()) view->_settled = true;
                            });
}

// Sends without looking at the reply. Before the session exists and after Break it does nothing,
// so a setting that must outlast that has to be kept in a field, as Resize does.
void WebView::Command(std::string_view method, Json parameters) const {
    if (!_session.empty()) Service<Browser>().Call(_session, method, std::move(parameters));
}

// The state is cleared before the listeners are told, so that what they call in turn finds no
// session. If no load is under way nobody is told now; the next LoadUrl reports the reason.
void WebView::Break(const std::string& reason) {
    _failure = reason;
    _session.clear();
    _input.clear();
    _navigating = false;
    if (_loading) FailLoad(reason);
}

void WebView::FailLoad(const std::string& reason) {
    _loading = false;
    // Logged only when the view itself is broken. A single page that fails is left to the
    // listeners.
    if (!_failure.empty()) Log::Error("The web view cannot load its page. {}", _failure);
    loadFailed.Invoke(reason);
    loadProgressChanged.Invoke(ProgressChangeType::Failed, 0);
}

void WebView::LoadUrl(const std::string& url) {
    if (!isReady()) return;
    // FailLoad below calls listeners, which may drop the last other reference to this view.
    const auto self = shared_from_this();
    _url = url;
    _wasAskedToLoad = true;
    if (!_failure.empty()) {
        // An empty page needs no browser.
        if (url != "about:blank") FailLoad(_failure);
        return;
    }
    const auto reply = [weak = weak_from_this()](const Json& result, const std::string& error) {
        const auto view = weak.lock();
        if (!view) return;
        if (!error.empty()) view->FailLoad(error);
        // One within the document, such as to an anchor, has no loader, and a download keeps the document: neither
        // says more.
        const bool keepsDocument = !result.Contains("loaderId") || result["isDownload"] == Json(true);
        // A move to "#part" of the same page ends its navigation here. An ordinary load has a
        // loader and goes on.
        if (view->_navigating && (!error.empty() || keepsDocument)) view->EndNavigation();
    };
    // Input waits from now, ahead of the browser's word that the frame has started loading.
    BeginNavigation();
    Service<Browser>().Call(_session, "Page.navigate", Json::Object({{"url", url}}), reply);
}

// Base64 spares escaping characters such as # and % that mean something in a URL: "<p>" becomes
// "PHA+". The text is taken as UTF-8.
void WebView::LoadHtml(std::string_view html) {
    LoadUrl("data:text/html;charset=utf-8;base64," + Base64::Encode(AsBytes(html)));
}

// Runs in the document that is there now, with the rights of a user's gesture. A script that
// throws is handled like an uncaught exception of the page, as both carry `exceptionDetails`.
void WebView::ExecuteJavaScript(std::string_view script) {
    if (_session.empty()) return;
    const auto reply = [weak = weak_from_this()](const Json& result, const std::string&) {
        const auto view = weak.lock();
        if (view && result.Contains("exceptionDetails")) view->OnPageEvent("Runtime.exceptionThrown", result);
    };
    Service<Browser>().Call(_session, "Runtime.evaluate", Json::Object({{"expression", script}, {"userGesture", true}}),
                            reply);
}

// Dumping the text as JSON quotes and escapes it into a literal, so quotes and line breaks in it
// cannot end the script's string. A document without the bridge ignores the message.
void WebView::PostMessage(std::string_view text) {
    ExecuteJavaScript("window.morvex?.dispatchEvent(new MessageEvent('message', {data: " + Json(text).Dump() + "}))");
}

void WebView::ClearCache() { Command("Network.clearBrowserCache"); }
void WebView::ClearCookies() { Command("Network.clearBrowserCookies"); }

// 150 percent is sent as 1.5. Unlike the size, it is kept nowhere, so it is lost if there is no
// session yet.
void WebView::SetTextZoom(int percent) {
    Command("Emulation.setEmulatedOSTextScale", Json::Object({{"scale", percent / 100.0}}));
}

void WebView::Resize(int width, int height) {
    constexpr int kMaxSide = 4096;
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // The owner may call this every frame, so an unchanged size sends nothing. It is compared
    // after clamping: 5000 by 0 counts as 4096 by 1.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    ApplySize();
}

void WebView::ApplySize() const {
    // At a scale factor of 1, a page pixel is a pixel of the picture.
    Command("Emulation.setDeviceMetricsOverride",
            Json::Object({{"width", _width}, {"height", _height}, {"deviceScaleFactor", 1}, {"mobile", false}}));
}

void WebView::SetRenderingEnabled(bool enabled) {
    if (std::exchange(_rendering, enabled) == enabled) return;
    // A picture from before the switch would be out of date once rendering is on again.
    _picture.clear();
    ApplyRendering();
}

void WebView::ApplyRendering() const {
    if (!_rendering) return Command("Page.stopScreencast");
    Command("Page.startScreencast", Json::Object({{"format", "jpeg"}, {"quality", 90}}));
}

std::optional<Bytes> WebView::TakePicture() {
    // Before it is ready, the view holds the empty page that it starts with, and its owner has not yet had a chance to
    // turn its pictures off.
    if (_picture.empty() || !_rendering || !isReady()) return std::nullopt;
    // Taking leaves it empty, so the same picture is not given twice.
    return Base64::Decode(std::exchange(_picture, {}));
}

}  // namespace Morvex
