#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

class CanvasWebView;
class WebView;

/// A private web view that lies over everything else on the screen, hidden at first. What it is told before the browser
/// is ready is carried out then.
class OverlayWebView final : public Behaviour {
public:
    struct Callbacks {
        using Text = Callback<void(const std::string&)>;

        Text onMessage;
        Text onError;      // with the reason
        Text onHttpError;  // with the status
        Text onLoaded;     // these three with the URL
        Text onStarted;
        Text onHooked;
    };

    void Init(Callbacks callbacks) { _callbacks = std::move(callbacks); }
    void LoadURL(const std::string& url);
    void EvaluateJS(const std::string& script);
    void SetTextZoom(int percent);
    void ClearCache();
    void ClearCookies();

    bool visibility() const;
    void SetVisibility(bool visible);
    /// From the edges of the screen, in its pixels.
    RectOffset margins() const { return _margins; }
    void SetMargins(int left, int top, int right, int bottom);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Listen(WebView& view);
    void WhenReady(Callback<void(WebView&)> command);

    Callbacks _callbacks;
    Ref<GameObject> _canvas;
    Ref<CanvasWebView> _surface;
    RectOffset _margins;
    std::vector<Callback<void(WebView&)>> _waiting;
};

}  // namespace Morvex
