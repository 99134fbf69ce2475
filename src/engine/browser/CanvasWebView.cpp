#include "engine/browser/CanvasWebView.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/ShowPicture.h"
#include "engine/graphics/Texture2D.h"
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
    GetComponent<RawImage>()->SetTexture(Texture2D::clearTexture());
}

void CanvasWebView::OnDestroy() {
    _view.reset();
    Destroy(_texture);
}

void CanvasWebView::OnLateUpdate() {
    const Vector2 size = rectTransform()->rect().size() * resolution;
    _view->Resize(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    if (_decoding.IsDone()) ShowPicture(_decoding.Take(), _texture, *this);
    if (_decoding) return;
    if (auto jpeg = _view->TakePicture()) {
        _decoding = RunInBackground([jpeg = std::move(*jpeg)] { return Picture::Decode(jpeg); });
    }
}

Vector2 CanvasWebView::PagePoint(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const Rect rect = rectTransform()->rect();
    const Vector2 point =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), screenPoint, camera)
            .value_or(Vector2());
    return {Math::InverseLerp(rect.x, rect.xMax(), point.x), Math::InverseLerp(rect.yMax(), rect.y, point.y)};
}

void CanvasWebView::Touch(WebView::TouchPhase phase, const PointerEventData& eventData) {
    if (_finger != eventData.pointerId) return;
    _view->Touch(phase, PagePoint(eventData.position, eventData.pressEventCamera()));
    if (phase == WebView::TouchPhase::Ended) _finger.reset();
}

void CanvasWebView::OnPointerDown(PointerEventData& eventData) {
    _finger = eventData.pointerId;
    Touch(WebView::TouchPhase::Began, eventData);
}

void CanvasWebView::OnDrag(PointerEventData& eventData) { Touch(WebView::TouchPhase::Moved, eventData); }
void CanvasWebView::OnPointerUp(PointerEventData& eventData) { Touch(WebView::TouchPhase::Ended, eventData); }

void CanvasWebView::OnScroll(PointerEventData& eventData) {
    constexpr float kPixelsPerNotch = 60;
    _view->Scroll(PagePoint(eventData.position, eventData.enterEventCamera()),
                  Vector2(eventData.scrollDelta.x, -eventData.scrollDelta.y) * kPixelsPerNotch);
}

}  // namespace Morvex
