/*
 * Opens a copy of the template with one toggle for each option, plus a clear button across the
 * root canvas that closes it on a click elsewhere. Show builds both objects and Hide destroys
 * them; a set `_list` is what counts as open. SetValue and SetOptions both end in Set, which
 * clamps the index and refreshes the caption before listeners hear of a change.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"

namespace Morvex {
namespace {

constexpr int kListSortingOrder = 30000;

void LiftAbove(const Canvas& owner, GameObject& object, int sortingOrder) {
    const auto canvas = object.GetOrAddComponent<Canvas>();
    // Overriding the sorting also frees the object from the rect masks above it.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(owner.sortingCanvas()->sortingLayerName());
    canvas->SetSortingOrder(sortingOrder);
}

/// Opens the list on the other side of its control when it would leave the canvas.
void KeepInView(RectTransform& list, const RectTransform& canvas) {
    const Rect area = RectTransformUtility::RectIn(canvas, list);
    if (area.y >= canvas.rect().y && area.yMax() <= canvas.rect().yMax()) return;
    // Mirrors the anchors about the parent's middle. Min and max trade places so that min stays
    // the lower one: 0 and 0.2 become 0.8 and 1.
    list.SetAnchors({list.anchorMin().x, 1 - list.anchorMax().y}, {list.anchorMax().x, 1 - list.anchorMin().y});
    list.SetPivot({list.pivot().x, 1 - list.pivot().y});
    list.SetAnchoredPosition(list.anchoredPosition() * Vector2(1, -1));
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("options", &Dropdown::_options);
    fields.Add("value", &Dropdown::_value);
    fields.Add("captionText", &Dropdown::_captionText);
    fields.Add("template", &Dropdown::_template);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    _options = std::move(options);
    // Setting the same value again clamps it to the new number of options and renews the caption.
    SetValueWithoutNotify(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    std::vector<std::string> all = _options;
    all.insert(all.end(), options.begin(), options.end());
    SetOptions(std::move(all));
}

void Dropdown::SetCaptionText(const Ref<Text>& text) {
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::Show() {
    const Ref<Canvas> canvas = Canvas::Above(*transform());
    if (_list || !canvas || !IsActive() || !IsInteractable()) return;
    const auto item = _template ? _template->GetComponentInChildren<Toggle>(true) : nullptr;
    // AddItems destroys the toggle's object and resizes its parent, so the toggle must lie below
    // the template and its parent must be a UI rectangle. This is checked before anything is
    // created, so a throw leaves nothing half open.
    if (!item || item->transform() == _template || !item->transform()->parent().As<RectTransform>()) {
        throw Error("The dropdown \"{}\" needs a template with a toggle below it", name());
    }

    _list = Instantiate(*_template->gameObject(), _template->parent());
    _list->SetName("Dropdown List");
    RectTransform& list = *_list->transform().As<RectTransform>();
    // The items come first because they can change the list's height, which KeepInView measures.
    AddItems(list);
    KeepInView(list, *canvas->rootCanvas()->rectTransform());
    LiftAbove(*canvas, *_list, kListSortingOrder);
    AddBlocker(*canvas);
    _list->SetActive(true);
}

void Dropdown::Hide() {
    for (Ref<GameObject>* part : {&_list, &_blocker}) {
        // Cleared before the object is deactivated, so that code run by the deactivation already
        // finds the dropdown closed and a nested Hide has nothing left to do.
        const Ref<GameObject> object = std::exchange(*part, nullptr);
        if (object) object->SetActive(false);
        Destroy(object);
    }
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) Show();
}

void Dropdown::OnSubmit() { isExpanded() ? Hide() : Show(); }

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // The value may have been filled in through the described fields, which does not clamp it.
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas and would not go away with this object.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2. With none the upper bound is -1 and the outer max lifts the
    // result to 0, so the index is then not valid and readers must check it against the size.
    const bool changed = Change(_value, std::max(0, std::min(value, static_cast<int>(_options.size()) - 1)));
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    if (_captionText) _captionText->SetText(static_cast<size_t>(_value) < _options.size() ? _options[_value] : "");
}

void Dropdown::AddItems(RectTransform& list) {
    const Ref<GameObject> pattern = list.GetComponentInChildren<Toggle>(true)->gameObject();
    const auto content = pattern->transform()->parent().As<RectTransform>();
    const float height = pattern->transform().As<RectTransform>()->rect().height;

    float top = 0;
    // `top` is both the inset of the next item and the height so far: three items 20 high get 0,
    // 20 and 40 and leave it at 60.
    for (size_t i = 0; i < _options.size(); ++i, top += height) {
        const Ref<GameObject> item = Instantiate(*pattern, content);
        item->SetName(fmt::format("Item {}", i));
        item->SetActive(true);
        item->transform().As<RectTransform>()->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, height);
        if (const auto label = item->GetComponentInChildren<Text>()) label->SetText(_options[i]);

        const auto toggle = item->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        // Either change of the toggle counts as a pick, so clicking the chosen item also closes
        // the list; SetValue then finds no difference and raises no event.
        toggle->onValueChanged.AddListener([self = Ref(this), i](bool) {
            if (!self) return;
            self->Hide();
            self->SetValue(static_cast<int>(i));
        });
    }
    // Kept until now because the loop copies it.
    DestroyImmediate(pattern);

    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, top);
    if (const auto view = content->parent().As<RectTransform>(); view && content != &list) {
        // Takes the room that the items leave empty off the list: a view 150 high with 60 of items
        // makes it 90 shorter. Items that overfill the view change nothing. When the content is
        // the list itself, the line above has already sized it.
        const float unused = std::max(view->rect().height - top, 0.f);
        list.SetSizeDelta(list.sizeDelta() - Vector2(0, unused));
    }
}

void Dropdown::AddBlocker(Canvas& owner) {
    _blocker = GameObject::New("Blocker", owner.rootCanvas()->transform());
    _blocker->SetLayer(gameObject()->layer());
    // One step below the list, so that clicks on the items reach them and clicks elsewhere land
    // here.
    LiftAbove(owner, *_blocker, kListSortingOrder - 1);
    _blocker->AddComponent<GraphicRaycaster>();
    const auto image = _blocker->AddComponent<Image>();
    // Invisible, yet still a graphic for the raycaster to hit.
    image->SetColor(Colors::kClear);
    image->rectTransform()->Stretch();
    _blocker->AddComponent<Button>()->onClick.AddListener([self = Ref(this)] {
        if (self) self->Hide();
    });
}

}  // namespace Morvex
