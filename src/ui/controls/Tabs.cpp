/*
 * Positions the marker of a toggle group and lays out a strip of tabs, both from OnUpdate.
 * ToggleSlider asks its group which toggle is on and moves when the answer changes. In
 * UIScrollTab, clicks and toggles merely record the selected index; each frame then sizes and
 * places the tabs, which yields the highlight's target, slides the highlight and fades the tabs.
 * _btnInfoList is filled on start and shares its indices with _btnList.
 */
#include "ui/controls/Tabs.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Shortcuts.h"
#include "ui/panels/ChildAccessors.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kJumpSeconds = 0.1f;
constexpr float kGlideSeconds = 0.4f;
constexpr float kNearEnough = 0.01f;

}  // namespace

void ToggleSlider::Describe(Fields<ToggleSlider>& fields) {
    fields.Add("toggleGroup", &ToggleSlider::toggleGroup);
    fields.Add("Horizontal", &ToggleSlider::Horizontal);
    fields.Add("Vertical", &ToggleSlider::Vertical);
}

Ref<Toggle> ToggleSlider::GetTarget() const { return toggleGroup ? toggleGroup->GetFirstActiveToggle() : nullptr; }

// Opens a short window in which the first active toggle found is jumped to, even if it is the same
// as before disabling. If none turns up within 0.1 s, a later one is glided to.
void ToggleSlider::OnEnable() { awakeTime = kJumpSeconds; }

void ToggleSlider::OnUpdate() {
    if (!toggleGroup) return;
    const bool justEnabled = awakeTime > 0;
    if (justEnabled) awakeTime -= Time::deltaTime();
    const Ref<Toggle> current = GetTarget();
    if (!current || (!justEnabled && current == target)) return;
    target = current;
    // Closes the window after the first jump, so a change in the very next frame glides.
    awakeTime = 0;
    MoveToTarget(justEnabled);
}

void ToggleSlider::OnDisable() { Tweens::Kill(transform()); }

void ToggleSlider::MoveToTarget(bool atOnce) {
    // A jump needs no kill, since OnDisable has already ended any glide.
    if (!atOnce) Tweens::Kill(transform());
    if (!Horizontal && !Vertical) return;
    // Only one axis is moved; the others keep their present values.
    const int axis = Horizontal ? 0 : 1;
    Vector3 position = transform()->localPosition();
    position[axis] = target->transform()->localPosition()[axis];
    if (atOnce) return transform()->SetLocalPosition(position);
    (Horizontal ? DOLocalMoveX : DOLocalMoveY)(*transform(), position[axis], kGlideSeconds);
}

UIScrollTab::BtnInfo::BtnInfo(const Ref<Transform>& tab)
    : _hlCanvasGroup(UIUtil::GetChildComponent<CanvasGroup>(tab, "hl")),
      _normalGroup(UIUtil::GetChildComponent<CanvasGroup>(tab, "normal")) {
    if (tab && (!_hlCanvasGroup || !_normalGroup)) {
        Log::Error("_hlImg or _normalImg is null, trans.name = {}", tab->name());
    }
}

void UIScrollTab::BtnInfo::UpdateAlpha(float blendSpeed) const {
    // The null tests must come first, because CheckIsEnd reads the highlight group unchecked.
    if (!_hlCanvasGroup || !_normalGroup || CheckIsEnd()) return;
    // The direction gives the step its sign. At speed 5 and a 0.02 s frame the step is 0.1: a tab
    // being selected goes from 0.3 to 0.4 on "hl" and from 0.7 to 0.6 on "normal".
    const float step = Time::deltaTime() * _curBlendDir * blendSpeed;
    _hlCanvasGroup->SetAlpha(_hlCanvasGroup->alpha() + step);
    _normalGroup->SetAlpha(_normalGroup->alpha() - step);
}

// Judges by the highlight's alpha alone; "normal" stops along with it.
bool UIScrollTab::BtnInfo::CheckIsEnd() const {
    return _curBlendDir > 0 ? _hlCanvasGroup->alpha() >= 1 - kNearEnough : _hlCanvasGroup->alpha() <= kNearEnough;
}

void UIScrollTab::Describe(Fields<UIScrollTab>& fields) {
    fields.Add("_blendSpeed", &UIScrollTab::_blendSpeed);
    fields.Add("_horizontal", &UIScrollTab::_horizontal);
    fields.Add("_vertical", &UIScrollTab::_vertical);
    fields.Add("_cellInfo", &UIScrollTab::_cellInfo);
    fields.Add("_btnList", &UIScrollTab::_btnList);
    fields.Add("_hlImg", &UIScrollTab::_hlImg);
    fields.Add("_sliderMoveSpeed", &UIScrollTab::_sliderMoveSpeed);
}

void UIScrollTab::OnChildBtnClick(int btnIndex) {
    if (Change(_curSelectIdx, btnIndex)) _moveEnable = true;
}

void UIScrollTab::OnChildToggleValueChange(int btnIndex, bool isOn) {
    // The toggle that goes off reports too, and must not select its own tab.
    if (isOn) OnChildBtnClick(btnIndex);
}

void UIScrollTab::OnUpdate() {
    RefreshBtnPosAndSize();
    UpdateSlideImg();
    UpdateBtnAlpha();
}

void UIScrollTab::InitBtnList() {
    const int count = static_cast<int>(_btnList.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Selectable>& tab = _btnList[i];
        // A null tab gets an entry as well, so that indices keep matching _btnList.
        BtnInfo& info = _btnInfoList.emplace_back(tab ? tab->transform() : nullptr);
        if (const auto button = tab.As<Button>()) {
            info._listener = button->onClick.Subscribe([this, i] { OnChildBtnClick(i); });
        } else if (const auto toggle = tab.As<Toggle>()) {
            info._listener = toggle->onValueChanged.Subscribe([this, i](bool on) { OnChildToggleValueChange(i, on); });
        }
    }
    // Rounds down: five tabs start on index 2, and so do four.
    _curSelectIdx = count / 2;
}

void UIScrollTab::RefreshBtnPosAndSize() {
    for (int i = 0; i < static_cast<int>(_btnInfoList.size()); ++i) {
        const bool selected = i == _curSelectIdx;
        selected ? _btnInfoList[i].ToHighLight() : _btnInfoList[i].ToNormal();
        const Vector2 size = selected ? Vector2(_cellInfo.z, _cellInfo.w) : Vector2(_cellInfo);
        if (_btnList[i]) _btnList[i]->rectTransform()->SetSizeDelta(size);
    }
    // Must follow the sizing, since the positions are summed from the sizes just set.
    SortByPos();
}

void UIScrollTab::SortByPos() {
    Vector2 place;
    for (int i = 0; i < static_cast<int>(_btnList.size()); ++i) {
        if (!_btnList[i]) continue;
        RectTransform& tab = *_btnList[i]->rectTransform();
        tab.SetLocalPosition({place, tab.localPosition().z});
        // The two bools act as 0 or 1 and pick the axes that advance. In a horizontal strip with
        // widths 100, 160 (selected) and 100, the second tab sits 100 past the first and the third
        // 260.
        place += tab.sizeDelta() * Vector2(_horizontal, _vertical);
        // Restarts the slide whenever the selected tab's place changes, also when a new layout and
        // not a click has moved it.
        if (i == _curSelectIdx && Change(_hlImgTargetPos, tab.localPosition())) _moveEnable = true;
    }
}

void UIScrollTab::UpdateSlideImg() {
    Transform* slider = _moveEnable && _hlImg ? _hlImg->transform()->parent().get() : nullptr;
    if (!slider) return;
    // The target is a tab's local position used as the slider's own, so the slider's parent and
    // the tabs' parent need the same local space.
    const Vector3 position = Math::Lerp(slider->localPosition(), _hlImgTargetPos, Time::deltaTime() * _sliderMoveSpeed);
    _moveEnable = glm::distance(position, _hlImgTargetPos) > kNearEnough;
    // Within 0.01 the exact target is set and _moveEnable drops, which ends the slide until the
    // selection or the target changes.
    slider->SetLocalPosition(_moveEnable ? position : _hlImgTargetPos);
}

void UIScrollTab::UpdateBtnAlpha() {
    for (const BtnInfo& info : _btnInfoList) info.UpdateAlpha(_blendSpeed);
}

}  // namespace Tavlo
