// What the engine's pointers and keys give a page, as the browser's own input events.

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/browser/Browser.h"
#include "engine/browser/WebView.h"

namespace Morvex {
namespace {

/// How long an input waits for the browser's answer before the page is asked whether it is busy, and how long it waits
/// for a new document.
constexpr std::chrono::seconds kInputAnswerLimit(5);

/// A key as the page's scripts see it, in the names and numbers of the browser.
struct PageKey {
    KeyCode engineKey;
    const char* key;
    const char* code;
    int number;
    const char* text = "";
};

// The return key types a line break, which is what submits a form.
constexpr PageKey kPageKeys[] = {
    {KeyCode::Backspace, "Backspace", "Backspace", 8},
    {KeyCode::Tab, "Tab", "Tab", 9},
    {KeyCode::Return, "Enter", "Enter", 13, "\r"},
    {KeyCode::KeypadEnter, "Enter", "NumpadEnter", 13, "\r"},
    {KeyCode::Escape, "Escape", "Escape", 27},
    {KeyCode::PageUp, "PageUp", "PageUp", 33},
    {KeyCode::PageDown, "PageDown", "PageDown", 34},
    {KeyCode::End, "End", "End", 35},
    {KeyCode::Home, "Home", "Home", 36},
    {KeyCode::LeftArrow, "ArrowLeft", "ArrowLeft", 37},
    {KeyCode::UpArrow, "ArrowUp", "ArrowUp", 38},
    {KeyCode::RightArrow, "ArrowRight", "ArrowRight", 39},
    {KeyCode::DownArrow, "ArrowDown", "ArrowDown", 40},
    {KeyCode::Delete, "Delete", "Delete", 46},
};

const PageKey* FindPageKey(KeyCode key) {
    const auto found = std::ranges::find(kPageKeys, key, &PageKey::engineKey);
    return found == std::end(kPageKeys) ? nullptr : found;
}

Json KeyEvent(const PageKey& key, const char* type, int modifiers) {
    return Json::Object({{"type", type},
                         {"modifiers", modifiers},
                         {"key", key.key},
                         {"code", key.code},
                         {"windowsVirtualKeyCode", key.number},
                         {"location", key.engineKey == KeyCode::KeypadEnter ? 3 : 0}});
}

}  // namespace

Json WebView::PointAt(Vector2 point) const { return Json::Object({{"x", point.x * _width}, {"y", point.y * _height}}); }

void WebView::Click(Vector2 point) {
    Json event = PointAt(point);
    event.Set("button", "left");
    event.Set("clickCount", 1);
    for (const char* type : {"mousePressed", "mouseReleased"}) {
        event.Set("type", type);
        SendInput("Input.dispatchMouseEvent", event);
    }
}

void WebView::Touch(TouchPhase phase, Vector2 point) {
    constexpr const char* kTypes[] = {"touchStart", "touchMove", "touchEnd"};
    const Json points = phase == TouchPhase::Ended ? Json::Array() : Json::Array({PointAt(point)});
    SendInput("Input.dispatchTouchEvent",
              Json::Object({{"type", kTypes[static_cast<int>(phase)]}, {"touchPoints", points}}));
}

void WebView::Scroll(Vector2 point, Vector2 pixels) {
    Json event = PointAt(point);
    event.Set("type", "mouseWheel");
    event.Set("deltaX", pixels.x);
    event.Set("deltaY", pixels.y);
    SendInput("Input.dispatchMouseEvent", event);
}

void WebView::InsertText(std::string_view text) {
    if (!text.empty()) SendInput("Input.insertText", Json::Object({{"text", text}}));
}

bool WebView::SendKey(const KeyStroke& stroke, bool repeat) {
    const PageKey* key = FindPageKey(stroke.key);
    if (!key) return false;
    const int modifiers = (stroke.alt ? 1 : 0) | (stroke.control ? 2 : 0) | (stroke.shift ? 8 : 0);
    // A key that types nothing goes down raw, or the browser would make up a character for it.
    Json event = KeyEvent(*key, *key->text ? "keyDown" : "rawKeyDown", modifiers);
    event.Set("autoRepeat", repeat);
    if (*key->text) {
        event.Set("text", key->text);
        event.Set("unmodifiedText", key->text);
    }
    SendInput("Input.dispatchKeyEvent", std::move(event));
    return true;
}

void WebView::SendKeyUp(KeyCode key) {
    if (const PageKey* pageKey = FindPageKey(key)) SendInput("Input.dispatchKeyEvent", KeyEvent(*pageKey, "keyUp", 0));
}

/// The browser takes pointers, keys and text by different roads, so each waits until the one before has arrived.
/// Nor is any sent while the page changes documents: the browser may lose the answer to one sent then, and take no more
/// input for the page until it loads another document.
void WebView::SendInput(std::string_view method, Json parameters) {
    if (_session.empty()) return;
    _input.push_back({++_lastInput, std::string(method), std::move(parameters)});
    // A change that never ends, such as to a server that never answers, would hold the input for good: the document
    // that is shown meanwhile takes it.
    if (_navigating && std::chrono::steady_clock::now() - _navigationBegan >= kInputAnswerLimit) {
        Log::Warning("The web view's page has been changing documents for {} s, and takes input meanwhile",
                     kInputAnswerLimit.count());
        return EndNavigation();
    }
    if (_input.size() == 1 && !_navigating) SendNextInput();
}

void WebView::SendNextInput() {
    const auto next = [weak = weak_from_this(), number = _input.front().number](const Json&, const std::string& error) {
        const auto view = weak.lock();
        if (!view || view->_input.empty() || view->_input.front().number != number) return;
        // The answer may still come.
        if (error == Browser::kUnanswered) return view->AskWhetherBusy(number);
        view->_input.pop_front();
        view->_inputOnItsWay = 0;
        if (!view->_input.empty() && !view->_navigating) view->SendNextInput();
    };
    _inputOnItsWay = _input.front().number;
    Service<Browser>().Call(_session, _input.front().method, _input.front().parameters, next, kInputAnswerLimit);
}

void WebView::BeginNavigation() {
    _navigating = true;
    _navigationBegan = std::chrono::steady_clock::now();
}

void WebView::EndNavigation() {
    _navigating = false;
    if (!_input.empty() && _input.front().number != _inputOnItsWay) SendNextInput();
}

/// A page that is busy with its scripts takes its input late, and answers nothing meanwhile. But where the browser has
/// lost the answer to an input, the page answers all else and takes no input, whatever is sent after it.
void WebView::AskWhetherBusy(int input) {
    const auto answered = [weak = weak_from_this(), input](const Json&, const std::string& error) {
        const auto view = weak.lock();
        // The input has had its answer first, or has been dropped.
        if (!view || view->_input.empty() || view->_input.front().number != input) return;
        if (error != Browser::kUnanswered) return view->LoadAgain(view->_input.front().method);
        Log::Warning("The web view's page has been busy for {} s, and takes its input late",
                     2 * kInputAnswerLimit.count());
    };
    Service<Browser>().Call(_session, "Runtime.evaluate", Json::Object({{"expression", "0"}}), answered,
                            kInputAnswerLimit);
}

void WebView::LoadAgain(const std::string& unanswered) {
    Log::Warning("The web view's page has not taken {} in {} s, and is loaded again so that it takes input", unanswered,
                 kInputAnswerLimit.count());
    _input.clear();
    _inputOnItsWay = 0;
    BeginNavigation();
    Service<Browser>().Call(_session, "Page.reload", {},
                            [weak = weak_from_this()](const Json&, const std::string& error) {
                                if (const auto view = weak.lock(); view && !error.empty() && view->_navigating)
                                    view->EndNavigation();
                            });
}

}  // namespace Morvex
