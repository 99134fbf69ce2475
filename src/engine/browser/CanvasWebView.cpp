/*
 * Draws a web page on a raw image and hands the player's input to it. Each late update fits the
 * page to the rectangle and moves a picture along: taken from the view as JPEG, decoded in the
 * background, then shown. Pointer events become touches of one finger, in fractions of the
 * rectangle. Typing runs from OnSelect to EndTyping, which can be reached by several ways and so
 * acts once.
 */
#include "engine/browser/CanvasWebView.h"

#include <algorithm>

#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/ShowPicture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/EventSystem.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void CanvasWebView::Describe(Fields<CanvasWebView>& fields) {
    fields.Add("resolution", &CanvasWebView::resolution);
    fields.Add("storage", &CanvasWebView::_storage);
}

Ref<CanvasWebView> CanvasWebView::CreateIn(const Ref<Transform>& parent, WebView::Storage storage) {
    const Ref<GameObject> object = GameObject::New("WebView", parent);
    object->SetLayer(parent->gameObject()->layer());
    // Inactive while it is set up: OnCreate opens the view with `_storage`, which must be assigned
    // before that.
    object->SetActive(false);
    const auto view = object->AddComponent<CanvasWebView>();
    view->_storage = storage;
    view->rectTransform()->Stretch();
    object->SetActive(true);
    return view;
}

void CanvasWebView::AddRequiredComponents(GameObject& object) {
    UIBehaviour::AddRequiredComponents(object);
    object.GetOrAddComponent<RawImage>();
}

void CanvasWebView::OnCreate() {
    _view = WebView::Open(_storage);
    // Nothing of the page is there until its first picture has been decoded.
    GetComponent<RawImage>()->SetTexture(Texture2D::clearTexture());
}

void CanvasWebView::OnDisable() {
    EndTyping();
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

void CanvasWebView::OnDestroy() {
    _view.reset();
    Destroy(_texture);
}

void CanvasWebView::OnLateUpdate() {
    // In a page laid out narrower than a text field's padding and one letter, the field has no room for its text, and
    // the browser puts the caret back at its start after each letter. So a small view has a page of at least this
    // size, and its picture is drawn smaller; a view of no size keeps its page's last size.
    constexpr int kSmallestSide = 32;
    const Vector2 size = rectTransform()->rect().size() * resolution;
    const int width = Math::RoundToInt(size.x), height = Math::RoundToInt(size.y);
    if (width > 0 && height > 0) _view->Resize(std::max(width, kSmallestSide), std::max(height, kSmallestSide));
    if (_decoding.IsDone()) ShowPicture(_decoding.Take(), _texture, *this);
    // One decoding at a time, so a picture cannot be overtaken by an older one. Meanwhile the next
    // stays in the view.
    if (_decoding) return;
    if (auto jpeg = _view->TakePicture()) {
        _decoding = RunInBackground([jpeg = std::move(*jpeg)] { return Picture::Decode(jpeg); });
    }
}

// The point as fractions of the rectangle, with y counted downwards as in a page, hence the
// swapped ends. In a rectangle with x from -50 to 50 and y from 0 to 200, the local point (0, 150)
// gives (0.5, 0.25).
Vector2 CanvasWebView::PagePoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const Rect rect = rectTransform()->rect();
    const Vector2 point =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), screenPoint, camera)
            .value_or(Vector2());
    return {Math::InverseLerp(rect.x, rect.xMax(), point.x), Math::InverseLerp(rect.yMax(), rect.y, point.y)};
}

void CanvasWebView::Touch(WebView::TouchPhase phase, const PointerEventData& eventData) {
    // An empty `_finger` differs from any id, so what comes after the end of a touch is dropped
    // too.
    if (_finger != eventData.pointerId) return;
    _view->Touch(phase, PagePoint(eventData.position, eventData.pressEventCamera()));
    if (phase == WebView::TouchPhase::Ended) _finger.reset();
}

void CanvasWebView::OnPointerDown(PointerEventData& eventData) {
    EventSystem::SetSelectedGameObject(gameObject());
    // It may have been selected before it was ready or shown.
    if (EventSystem::currentSelectedGameObject() == gameObject()) OnSelect();
    // Set before Touch, which ignores every pointer but this one.
    _finger = eventData.pointerId;
    Touch(WebView::TouchPhase::Began, eventData);
}

void CanvasWebView::OnDrag(PointerEventData& eventData) { Touch(WebView::TouchPhase::Moved, eventData); }
void CanvasWebView::OnPointerUp(PointerEventData& eventData) { Touch(WebView::TouchPhase::Ended, eventData); }

void CanvasWebView::OnScroll(PointerEventData& eventData) {
    constexpr float kPixelsPerNotch = 60;
    // A page scrolls down with positive y, the wheel with negative: a delta of (0, 1) becomes (0,
    // -60).
    _view->Scroll(PagePoint(eventData.position, eventData.enterEventCamera()),
                  Vector2(eventData.scrollDelta.x, -eventData.scrollDelta.y) * kPixelsPerNotch);
}

void CanvasWebView::OnSelect() {
    // OnPointerDown may call this just after the event system has, so a second call must not open
    // the keyboard again.
    if (_typing || !webView() || !GetComponent<RawImage>()->IsShown()) return;
    _typing = true;
    TouchScreenKeyboard::Open();
}

void CanvasWebView::OnUpdateSelected() {
    if (!_typing) return;
    if (!webView() || !GetComponent<RawImage>()->IsShown() || !TouchScreenKeyboard::visible()) {
        return EventSystem::SetSelectedGameObject(nullptr);
    }
    for (const KeyStroke& stroke : Input::keyStrokes()) {
        if (!stroke.text.empty()) {
            _view->InsertText(stroke.text);
        } else if (const bool held = std::ranges::count(_heldKeys, stroke.key) > 0; _view->SendKey(stroke, held)) {
            if (!held) _heldKeys.push_back(stroke.key);
        }
    }
    // After the strokes, so that a key pressed and released within one frame still goes down
    // before it goes up.
    std::erase_if(_heldKeys, [this](KeyCode key) {
        if (Input::GetKey(key)) return false;
        _view->SendKeyUp(key);
        return true;
    });
}

// Lets go of the keys that the page still believes held, then closes the keyboard. `_typing` is
// cleared first, so a deselection that follows from this, or from OnDisable, finds nothing left to
// do.
void CanvasWebView::EndTyping() {
    if (!std::exchange(_typing, false)) return;
    for (const KeyCode key : std::exchange(_heldKeys, {})) {
        if (_view) _view->SendKeyUp(key);
    }
    TouchScreenKeyboard::Close();
}

}  // namespace Morvex
