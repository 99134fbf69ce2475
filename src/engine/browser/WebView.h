#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"

namespace Morvex {

enum class ProgressChangeType { Started, Finished, Failed, Updated };
enum class ConsoleMessageLevel { Debug, Log, Warning, Error };

/// The enumerator's name.
std::string_view ToString(ProgressChangeType type);

struct ConsoleMessage {
    ConsoleMessageLevel level;
    std::string message;
    std::string source;
    int line = 0;
};

/// One page of the browser, closed when the last owner lets go of it. Commands are dropped until it is ready.
///
/// The page posts a text with `morvex.postMessage(text)`, and gets ours as the `data` of the "message" events of
/// `morvex`. Where there is no browser the view gets ready all the same, and each load fails with a logged reason.
class WebView : public std::enable_shared_from_this<WebView> {
public:
    /// A private view shares no cookies, cache or storage with others, and leaves none on disk.
    enum class Storage { Shared, Private };
    enum class TouchPhase { Began, Moved, Ended };

    static std::shared_ptr<WebView> Open(Storage storage);
    ~WebView();

    bool isReady() const { return _settled || !_failure.empty(); }
    /// Of the page that was asked for or reached last.
    const std::string& url() const { return _url; }

    void LoadUrl(const std::string& url);
    void LoadHtml(std::string_view html);
    void ExecuteJavaScript(std::string_view script);
    void PostMessage(std::string_view text);
    void ClearCache();
    void ClearCookies();
    void SetTextZoom(int percent);

    /// Points run from (0, 0), the top left corner, to (1, 1).
    void Click(Vector2 point);
    void Touch(TouchPhase phase, Vector2 point);
    void Scroll(Vector2 point, Vector2 pixels);
    /// Typing, for the element that has the page's focus.
    void InsertText(std::string_view text);
    /// Only the keys that edit or move in a text, or leave it, reach the page; false for another. A key that has gone
    /// down is to be let up again.
    bool SendKey(const KeyStroke& stroke, bool repeat);
    void SendKeyUp(KeyCode key);

    /// These two may be set at any time. While rendering is off the page runs on, but gives no pictures.
    void Resize(int width, int height);
    void SetRenderingEnabled(bool enabled);
    bool renderingEnabled() const { return _rendering; }
    /// A JPEG of the page, if it has changed since the last one was taken. None before the view is ready.
    std::optional<Bytes> TakePicture();

    Event<const std::string&> messageEmitted;
    Event<ProgressChangeType, float> loadProgressChanged;
    Event<const ConsoleMessage&> consoleMessageLogged;
    /// With the reason, just before the progress says so.
    Event<const std::string&> loadFailed;
    /// The server answered for the page itself with this status of 400 or above.
    Event<int> httpError;
    /// The page tried to go to an address that is for another application, such as "mailto:".
    Event<const std::string&> urlHooked;

private:
    WebView() = default;

    void CreateTarget();
    void Attach();
    void AwaitFirstPage();
    /// Calls the browser itself, and `next` with the result if this view is still there.
    void SetUp(std::string_view method, Json parameters, Callback<void(WebView&, const Json&)> next);
    void Command(std::string_view method, Json parameters = {}) const;
    void ApplySize() const;
    void ApplyRendering() const;
    void Break(const std::string& reason);
    void FailLoad(const std::string& reason);
    void OnPageEvent(const std::string& method, const Json& event);
    void OnLoadEvent(const std::string& method, const Json& event);
    Json PointAt(Vector2 point) const;
    void SendInput(std::string_view method, Json parameters);
    void SendNextInput();
    void BeginNavigation();
    void EndNavigation();
    void AskWhetherBusy(int input);
    void LoadAgain(const std::string& unanswered);

    std::string _context, _target, _session;
    std::string _failure;  // why there is no page
    std::string _url;
    bool _settled = false;
    bool _wasAskedToLoad = false;
    bool _loading = false;
    std::string _documentRequest, _loadError;
    int _width = 640;
    int _height = 480;
    bool _rendering = true;
    std::string _picture;  // Base64
    struct PendingInput {
        int number;  // so that a late answer for one that was dropped sends nothing on
        std::string method;
        Json parameters;
    };
    std::deque<PendingInput> _input;  // the first is on its way, unless it waits for a navigation
    int _lastInput = 0;
    int _inputOnItsWay = 0;    // its number
    bool _navigating = false;  // while the page's own frame changes documents
    std::chrono::steady_clock::time_point _navigationBegan;
    Subscription _events, _loss;
};

}  // namespace Morvex
