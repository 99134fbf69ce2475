#pragma once

#include <string>

#include "engine/canvas/UIBehaviour.h"

namespace Morvex {
class CanvasWebView;
class OverlayWebView;
}  // namespace Morvex

namespace Tavlo {

/// Shows a page over the screen, at the place of its rectangle. Nothing of the page survives a disable.
class UIWebView final : public Morvex::UIBehaviour {
public:
    static void Describe(Morvex::Fields<UIWebView>& fields);

    const std::string& url() const { return _url; }
    void SetUrl(const std::string& url);

private:
    void OnEnable() override;
    void OnUpdate() override { UpdateWebViewMargins(); }
    void OnDisable() override { DestroyOverlayView(); }

    void CreateOverlayView();
    void DestroyOverlayView();
    void LoadUrl();
    void UpdateWebViewMargins();

    std::string _url;
    Morvex::Ref<Morvex::OverlayWebView> _overlayView;
};

/// Loads pages into a web view inside the canvas.
class UIWebView2 final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIWebView2>& fields);

    const std::string& url() const { return _url; }
    void SetUrl(const std::string& url);
    /// As soon as the view is ready.
    void Load();
    /// Leaves an empty page.
    void Unload();
    /// Dropped unless the view is ready.
    void ExcuteJavaScript(const std::string& script);

    /// The stored one; else one on this object or below it, or else a new child that fills it.
    Morvex::CanvasWebView& canvasWebView();

private:
    void OnEnable() override { Load(); }
    void OnDisable() override { Unload(); }
    Morvex::Routine CoLoad();

    Morvex::Ref<Morvex::CanvasWebView> _canvasWebView;
    std::string _url;
};

}  // namespace Tavlo
