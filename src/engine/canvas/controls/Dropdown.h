#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Morvex {

class Text;

/// Shows one of several options, and opens a list of them all when it is clicked.
///
/// The list is a copy of an inactive template, drawn above everything else. The template holds one toggle, with the
/// item's text on or below it; that is repeated for each option, and its parent and the list are sized to fit.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { SetOptions({}); }
    /// The index of the chosen option; clamped.
    int value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    const Ref<Text>& captionText() const { return _captionText; }
    void SetCaptionText(const Ref<Text>& text);
    const Ref<RectTransform>& listTemplate() const { return _template; }
    void SetListTemplate(const Ref<RectTransform>& list) { _template = list; }

    bool isExpanded() const { return _list != nullptr; }
    /// Throws when the template is missing or holds no toggle.
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void RefreshShownValue();
    void AddItems(RectTransform& list);
    void AddBlocker(Canvas& owner);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<RectTransform> _template;
    Ref<GameObject> _list, _blocker;
};

}  // namespace Morvex
