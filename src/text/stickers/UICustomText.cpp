/*
 * Builds a text sticker out of child objects, keeps its style, and applies edits and gestures to
 * it. A style setter stores its value first and passes it on only if the control exists, so it may
 * be called before `OnCreate`, which builds the children and then hands stored values to them.
 * Flags filter the gestures: stretching, scaling, turning and clicks need `enableEdit`, and
 * scaling and turning also need `enableScaleOrRotate` and a flag of their own. Position, angle and
 * scale live in the transform alone.
 */
#include "text/stickers/UICustomText.h"

#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "loading/AsyncImage.h"
#include "text/RichText.h"
#include "text/TextEffects.h"

namespace Tavlo {

using namespace Morvex;

namespace {

template <class Group>
void AddCentringGroup(GameObject& object) {
    // A group that is already there gets the same settings as a new one, so a copied sticker is
    // laid out alike.
    const Ref<Group> group = object.GetOrAddComponent<Group>();
    group->SetEnabled(true);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
}

/// A copy of a sticker has its children already.
GameObject& EnsureChild(Ref<GameObject>& child, std::string name, GameObject& parent) {
    // `child` is one of the sticker's fields, so the new object is remembered there. The layer is
    // taken from the parent only at this moment.
    if (!child) {
        child = GameObject::New(std::move(name), parent.transform());
        child->SetLayer(parent.layer());
    }
    return *child;
}

// None until `InitLayoutGroup` has set `bg`, which lets the background setters run before that.
Ref<Image> ImageOf(const Ref<AsyncImage>& background) {
    return background ? background->GetComponent<Image>() : nullptr;
}

}  // namespace

// The controls `text`, `richText`, `textOutline` and `bg` are not listed; `InitLayoutGroup` gets
// them again from the child objects, which are.
void UICustomText::Describe(Fields<UICustomText>& fields) {
    fields.Add("shareStyle", &UICustomText::shareStyle);
    fields.Add("alias", &UICustomText::alias);
    fields.Add("textObj", &UICustomText::textObj);
    fields.Add("bgObj", &UICustomText::bgObj);
    fields.Add("layoutObj", &UICustomText::layoutObj);
    fields.Add("borderPadding", &UICustomText::borderPadding);
    fields.Add("textStr", &UICustomText::textStr);
    fields.Add("textFont", &UICustomText::textFont);
    fields.Add("textColor", &UICustomText::textColor);
    fields.Add("textSize", &UICustomText::textSize);
    fields.Add("textAlignment", &UICustomText::textAlignment);
    fields.Add("width", &UICustomText::width);
    fields.Add("bgImage", &UICustomText::bgImage);
    fields.Add("bgAlpha", &UICustomText::bgAlpha);
    fields.Add("bgColor", &UICustomText::bgColor);
    fields.Add("outlineEnabled", &UICustomText::outlineEnabled);
    fields.Add("outlineColor", &UICustomText::outlineColor);
    fields.Add("outlineDistance", &UICustomText::outlineDistance);
    fields.Add("dragRect", &UICustomText::dragRect);
    fields.Add("enableEdit", &UICustomText::enableEdit);
    fields.Add("_fingerPostureListener", &UICustomText::_fingerPostureListener);
    fields.Add("canvas", &UICustomText::canvas);
}

void UICustomText::OnCreate() {
    AddCentringGroup<VerticalLayoutGroup>(*gameObject());
    const auto fitter = gameObject()->GetOrAddComponent<ContentSizeFitter>();
    fitter->SetEnabled(true);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The children must exist before the setters below run, or those would only store their values
    // again.
    InitLayoutGroup(EnsureChild(layoutObj, "layout", *gameObject()));

    SetText(textStr);
    SetTextFont(textFont);
    SetTextColor(textColor);
    SetTextSize(textSize);
    // Colour first, image second: the background then starts with the opacity of `bgAlpha`, not
    // with the alpha of `bgColor`.
    SetBgColor(bgColor);
    SetBgImage(bgImage, bgAlpha);
    EnableTextOutline(outlineEnabled, outlineColor, outlineDistance.x, outlineDistance.y);
}

void UICustomText::InitLayoutGroup(GameObject& layout) {
    AddCentringGroup<HorizontalLayoutGroup>(layout);
    // Looks up the group on `layoutObj` without a check, so the group has to be added first.
    SetBorderPadding(borderPadding);
    const Ref<Button> button = layout.GetOrAddComponent<Button>();
    // The check makes a click do nothing once the sticker is gone.
    button->onClick.AddListener([self = Ref(this)] {
        if (self) self->OnClick();
    });
    button->SetTargetGraphic(layout.GetOrAddComponent<InvisibleGraphic>());

    // The background is made before the text, so that it lies behind it.
    const Ref<Image> image = EnsureChild(bgObj, "bg", layout).GetOrAddComponent<Image>();
    bg = bgObj->GetOrAddComponent<AsyncImage>();
    image->rectTransform()->Stretch();
    image->SetType(Image::Type::Sliced);
    // The background stretches over the whole layout; without this it would take a place in the
    // row beside the text.
    bgObj->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);

    text = EnsureChild(textObj, "text", layout).GetOrAddComponent<Text>();
    richText = textObj->GetOrAddComponent<RichText>();
    richText->SetEmojiSizeMode(EmojiSizeMode::FontSize);
    textOutline = textObj->GetOrAddComponent<OutlineEx>();
}

void UICustomText::SetText(std::optional<std::string> str) {
    textStr = std::move(str);
    // No text is shown as an empty one, but `textStr` stays none and is saved as null.
    if (richText) richText->SetText(textStr.value_or(""));
}

void UICustomText::SetTextFont(const Ref<Font>& font) {
    textFont = font;
    if (text) text->SetFont(font);
}

void UICustomText::SetTextColor(Color color) {
    textColor = color;
    if (text) text->SetColor(color);
}

void UICustomText::SetTextSize(int size) {
    textSize = size;
    if (text) text->SetFontSize(size);
    if (!richText) return;
    // The larger the text, the further down its emoji move: size 20 gives 1, 32 gives 3, and
    // anything above 50 gives 5.
    const int drop = size <= 20 ? 1 : size <= 30 ? 2 : size <= 40 ? 3 : size <= 50 ? 4 : 5;
    richText->SetEmojiOffset({0, -drop, 0});
    if (!richText->emojiList().empty()) richText->OnDirty();  // their size is written into the display text
}

void UICustomText::SetTextAlign(TextAnchor alignment) {
    textAlignment = alignment;
    if (text) text->SetAlignment(alignment);
}

// The three pointers are written without a check, so none may be null. They are filled even when
// the outline is off.
bool UICustomText::GetTextOutline(Color* color, float* x, float* y) const {
    *color = outlineColor;
    *x = outlineDistance.x;
    *y = outlineDistance.y;
    return outlineEnabled;
}

void UICustomText::EnableTextOutline(bool enable, Color color, float x, float y) {
    outlineEnabled = enable;
    outlineColor = color;
    outlineDistance = {x, y};
    if (!textOutline) return;
    textOutline->SetEnabled(enable);
    textOutline->SetEffectColor(color);
    textOutline->SetEffectDistance(outlineDistance);
}

void UICustomText::SetBgColor(Color color) {
    bgColor = color;
    // The colour's own alpha replaces the opacity that `SetBgImage` gave.
    if (const Ref<Image> image = ImageOf(bg)) image->SetColor(color);
}

void UICustomText::SetBgImage(std::optional<std::string> imageId, int alpha) {
    bgImage = std::move(imageId);
    bgAlpha = alpha;
    if (bg) bg->SetImageId(bgImage.value_or(""));
    // Only the alpha changes: 40 gives 0.4, and the tint stays. `bgColor` is not touched, so
    // `GetBgColor` may return another alpha than the one drawn.
    if (const Ref<Image> image = ImageOf(bg)) image->SetColor(image->color().WithAlpha(alpha * 0.01f));
}

void UICustomText::SetBorderPadding(int padding) {
    borderPadding = padding;
    if (layoutObj) layoutObj->GetComponent<HorizontalLayoutGroup>()->SetPadding({padding, padding, padding, padding});
}

void UICustomText::SetWidth(float newWidth) {
    width = newWidth;
    if (!text) return;
    // The width goes to the sticker's own rectangle, not to the text's. The layout is rebuilt at
    // once, so that sizes read right after this call are up to date.
    const Ref<RectTransform> rect = RectTransform::Of(*this);
    rect->SetSizeDelta({width, text->rectTransform()->rect().height});
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

float UICustomText::CalcScaleWidth(float wanted) const {
    // With text size 14 and padding 5 the least width is 14 + 10 + 2 = 26. The drag area's width
    // is applied last, so it wins even over that minimum.
    return std::min(std::max(textSize + 2.f * borderPadding + 2, wanted), dragRect.width);
}

void UICustomText::Stretch(float rate) {
    Log::Info("拉伸 {}", Strings::FormatFloat(rate));
    // Starts from the width the text has now, not from `width`: a rate of 0.5 on a text 80 wide
    // asks for 130.
    if (enableEdit) SetWidth(CalcScaleWidth(text->rectTransform()->rect().width + rate * 100));
}

float UICustomText::GetScale() const { return transform()->localScale().x; }
void UICustomText::SetScale(float scale) { transform()->SetLocalScale(Vector3(scale)); }

void UICustomText::Scale(float rate, float min, float max) {
    Log::Info("缩放 {}", Strings::FormatFloat(rate));
    // The rate is added, not multiplied: 0.2 takes a scale of 1 to 1.2.
    if (enableEdit && enableScaleOrRotate && isScaling) SetScale(Math::Clamp(GetScale() + rate, min, max));
}

void UICustomText::OnUpdate() {
    // Off mobile platforms the wheel decides `isScaling` anew in each update, replacing what
    // `SetScaling` set.
    if (!Application::isMobilePlatform()) UpdateMouseScale();
}

void UICustomText::UpdateMouseScale() {
    const float wheel = Input::mouseScrollDelta().y;
    isScaling = wheel != 0;
    for (const KeyCode key : {KeyCode::LeftShift, KeyCode::RightShift, KeyCode::LeftControl, KeyCode::RightControl}) {
        // Holding any of these keys keeps the wheel from scaling.
        isScaling &= !Input::GetKey(key);
    }
    // One step of 1 changes the scale by -0.2, so 1 becomes 0.8; the result stays between 0.4 and
    // 10.
    if (isScaling) Scale(wheel / -5, 0.4f, 10);
}

float UICustomText::GetAngle() const { return transform()->localEulerAngles().z; }
// Sets the turns about x and y to 0.
void UICustomText::SetAngle(float angle) { transform()->SetLocalEulerAngles({0, 0, angle}); }

void UICustomText::Rotate(float degree) {
    if (enableEdit && enableScaleOrRotate && isRotating) transform()->Rotate({0, 0, degree});
}

Vector3 UICustomText::GetPosition() const { return transform()->localPosition(); }
void UICustomText::SetPosition(Vector3 position) { transform()->SetLocalPosition(position); }

void UICustomText::SetDragRect(Rect rect) {
    dragRect = rect;
    // The sticker is moved into the new bounds at once, without waiting for a drag; its depth is
    // kept.
    const Vector3 at = GetPosition();
    SetPosition({Math::Clamp(at.x, rect.x, rect.xMax()), Math::Clamp(at.y, rect.y, rect.yMax()), at.z});
}

void UICustomText::DoDrag(float dx, float dy) {
    if (!isDragging) return;
    Log::Info("UICustomText 拖拽中 {0},{1}", Strings::FormatFloat(dx), Strings::FormatFloat(dy));
    // The sum is kept unclamped, so the sticker stays under the finger. With the edge at 100, a
    // drag to 130 shows it at 100, and going back by 20 gives 110, which still shows 100.
    dragPos = dragPos.value_or(Vector2(GetPosition())) + Vector2(dx, dy);
    const bool bounded = dragRect.width > 0 && dragRect.height > 0;
    SetPosition({bounded ? glm::clamp(*dragPos, dragRect.min(), dragRect.max()) : *dragPos, GetPosition().z});
}

void UICustomText::OnEndDrag() {
    // The exchange makes a second call, or one without a drag, do nothing.
    if (std::exchange(isDragging, false)) Log::Info("UICustomText 结束拖拽");
}

void UICustomText::EnableScaleOrRotate(bool enable) {
    enableScaleOrRotate = enable;
    if (_fingerPostureListener) _fingerPostureListener->SetEnabled(enable);
}

Ref<Camera> UICustomText::canvasCamera() const {
    // A canvas set by the owner goes before the one found above the sticker in the hierarchy.
    // Without either there is no camera.
    const Ref<Canvas> seenIn = canvas ? canvas : Canvas::Above(*transform());
    return seenIn ? seenIn->worldCamera() : nullptr;
}

// Tests the layout child, which also takes the clicks, and not the sticker's own rectangle. False
// until that child is built.
bool UICustomText::InArea(float x, float y) const {
    return layoutObj && RectTransformUtility::RectangleContainsScreenPoint(*layoutObj->GetComponent<RectTransform>(),
                                                                           {x, y}, canvasCamera());
}

// `canvas` must be set. A point that cannot be projected gives the zero vector.
Vector3 UICustomText::ScreenToWorld(float x, float y) const {
    return RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvas->rectTransform(), {x, y}, canvasCamera())
        .value_or(Vector3());
}

void UICustomText::OnClick() {
    if (enableEdit) onClickFunc(this);
}

// Takes the whole object with its children. The qualified name is needed because this method hides
// the engine's function.
void UICustomText::Destroy() { Morvex::Destroy(gameObject()); }

}  // namespace Tavlo
