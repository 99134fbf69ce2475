#pragma once

#include <memory>
#include <optional>

#include "engine/base/Background.h"
#include "engine/browser/WebView.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/graphics/Picture.h"
#include "engine/input/EventHandlers.h"

namespace Morvex {

class Texture2D;

/// Shows a web view on the raw image beside it, one page pixel for each unit of its rectangle, and passes taps, drags
/// and the wheel in. A tap gives the page the focus, as on a phone: it then gets the keyboard's text and editing keys,
/// until the event system selects something else, the keyboard closes, or the view leaves no pixel on the screen (see
/// `Graphic::IsShown`). A view of no size keeps the page's last size, and one too small for a letter of a text field
/// has a page of that size. It owns the view from its creation on.
class CanvasWebView final : public UIBehaviour,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IDragHandler,
                            public IScrollHandler,
                            public ISelectHandler,
                            public IDeselectHandler,
                            public IUpdateSelectedHandler {
public:
    static void Describe(Fields<CanvasWebView>& fields);
    /// On a new child that fills `parent`.
    static Ref<CanvasWebView> CreateIn(const Ref<Transform>& parent,
                                       WebView::Storage storage = WebView::Storage::Shared);

    /// Null until the view is ready.
    std::shared_ptr<WebView> webView() const { return _view && _view->isReady() ? _view : nullptr; }
    /// None until the page has been drawn.
    const Ref<Texture2D>& texture() const { return _texture; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override { EndTyping(); }
    void OnUpdateSelected() override;
    /// Whether what is typed goes to the page.
    bool hasFocus() const { return _typing; }

    /// Page pixels for each unit.
    float resolution = 1;

private:
    void AddRequiredComponents(GameObject& object) override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void EndTyping();
    Vector2 PagePoint(Vector2 screenPoint, const Ref<Camera>& camera) const;
    void Touch(WebView::TouchPhase phase, const PointerEventData& eventData);

    WebView::Storage _storage = WebView::Storage::Shared;
    std::shared_ptr<WebView> _view;
    Pending<Picture> _decoding;
    Ref<Texture2D> _texture;
    std::optional<int> _finger;  // the page follows one pointer at a time
    bool _typing = false;
    std::vector<KeyCode> _heldKeys;  // that the page has been told of
};

}  // namespace Morvex
