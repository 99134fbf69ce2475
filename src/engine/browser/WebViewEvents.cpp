// What the browser reports about a page, turned into the view's events.

#include <algorithm>

#include "engine/browser/WebView.h"

namespace Morvex {
namespace {

// The browser tells of stages, not of a fraction.
constexpr float kProgressOnceAnswered = 0.3f;
constexpr float kProgressOnceParsed = 0.7f;

std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
}

/// A value of the page's scripts, as its console would print it.
std::string Printed(const Json& object) {
    return TextOf(object[object.Contains("value") ? "value" : object.Contains("description") ? "description" : "type"]);
}

ConsoleMessage MessageAt(ConsoleMessageLevel level, std::string text, const Json& place) {
    // A page that was given as text has all of it for an address.
    const std::string source = TextOf(place["url"]);
    const int line = place["lineNumber"].IsNumber() ? place["lineNumber"].AsInt() + 1 : 0;
    return {level, std::move(text), source.starts_with("data:") ? "data:" : source, line};
}

ConsoleMessage ReadConsoleCall(const Json& call) {
    const std::string type = TextOf(call["type"]);
    const ConsoleMessageLevel level = type == "error" || type == "assert" ? ConsoleMessageLevel::Error
                                      : type == "warning"                 ? ConsoleMessageLevel::Warning
                                      : type == "debug"                   ? ConsoleMessageLevel::Debug
                                                                          : ConsoleMessageLevel::Log;
    std::string text;
    for (const Json& argument : call["args"].items()) text += (text.empty() ? "" : " ") + Printed(argument);
    const auto& frames = call["stackTrace"]["callFrames"].items();
    return MessageAt(level, std::move(text), frames.empty() ? Json() : frames.front());
}

bool IsForBrowser(std::string_view url) {
    constexpr std::string_view kSchemes[] = {"http:", "https:", "about:", "data:", "blob:", "file:", "javascript:"};
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
}

}  // namespace

void WebView::OnPageEvent(const std::string& method, const Json& event) {
    const bool isOwnFrame = TextOf(event["frameId"]) == _target || TextOf(event["frame"]["id"]) == _target;
    if (method == "Page.frameStartedLoading" && isOwnFrame && !_navigating) BeginNavigation();
    if (method == "Page.frameNavigated" && isOwnFrame) {
        // Input that was for the document that this one replaces is dropped with it.
        _input.clear();
        EndNavigation();
    }
    // One that ends with no new document, such as a download or an answer with no content.
    if (method == "Page.frameStoppedLoading" && isOwnFrame && _navigating) EndNavigation();
    if (method == "Page.screencastFrame") {
        // One that was on its way as the pictures were turned off is not shown.
        if (_rendering) _picture = event["data"].AsString();
        Command("Page.screencastFrameAck", Json::Object({{"sessionId", event["sessionId"]}}));
    } else if (method == "Runtime.bindingCalled") {
        messageEmitted.Invoke(TextOf(event["payload"]));
    } else if (method == "Runtime.consoleAPICalled") {
        consoleMessageLogged.Invoke(ReadConsoleCall(event));
    } else if (method == "Runtime.exceptionThrown") {
        const Json& details = event["exceptionDetails"];
        const std::string text = TextOf(details["text"]) + " " + Printed(details["exception"]);
        consoleMessageLogged.Invoke(MessageAt(ConsoleMessageLevel::Error, text, details));
    } else if (method == "Page.javascriptDialogOpening") {
        // Nobody can see the box, and the page would wait for ever. A question is answered with no.
        Command("Page.handleJavaScriptDialog", Json::Object({{"accept", TextOf(event["type"]) == "beforeunload"}}));
    } else if (method == "Page.frameRequestedNavigation") {
        if (const std::string url = TextOf(event["url"]); !IsForBrowser(url)) urlHooked.Invoke(url);
    } else if (method == "Inspector.targetCrashed") {
        if (_loading) FailLoad("The page has crashed");
    } else if (_wasAskedToLoad) {
        OnLoadEvent(method, event);
    }
}

void WebView::OnLoadEvent(const std::string& method, const Json& event) {
    // A page's own frame has the id of the page.
    const bool isOwnFrame = TextOf(event["frameId"]) == _target || TextOf(event["frame"]["id"]) == _target;
    const bool isOwnDocument = !_documentRequest.empty() && TextOf(event["requestId"]) == _documentRequest;
    if (method == "Page.frameStartedLoading" && isOwnFrame) {
        _loadError.clear();
        if (!std::exchange(_loading, true)) loadProgressChanged.Invoke(ProgressChangeType::Started, 0);
    } else if (method == "Network.requestWillBeSent" && isOwnFrame && TextOf(event["type"]) == "Document") {
        _documentRequest = TextOf(event["requestId"]);
    } else if (method == "Network.responseReceived" && isOwnDocument) {
        if (const int status = event["response"]["status"].AsInt(); status >= 400) httpError.Invoke(status);
    } else if (method == "Network.loadingFailed" && isOwnDocument) {
        if (event["canceled"] != Json(true)) _loadError = TextOf(event["errorText"]);
    } else if (!_loading) {
        return;
    } else if (method == "Page.frameNavigated" && isOwnFrame) {
        if (event["frame"].Contains("unreachableUrl")) {
            if (_loadError.empty()) _loadError = "The page cannot be reached";
            return;
        }
        _url = TextOf(event["frame"]["url"]);
        loadProgressChanged.Invoke(ProgressChangeType::Updated, kProgressOnceAnswered);
    } else if (method == "Page.domContentEventFired" && _loadError.empty()) {
        loadProgressChanged.Invoke(ProgressChangeType::Updated, kProgressOnceParsed);
    } else if (method == "Page.frameStoppedLoading" && isOwnFrame) {
        if (!_loadError.empty()) return FailLoad(std::exchange(_loadError, {}));
        _loading = false;
        loadProgressChanged.Invoke(ProgressChangeType::Finished, 1);
    }
}

}  // namespace Morvex
