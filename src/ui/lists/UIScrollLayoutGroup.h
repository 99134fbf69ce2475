#pragma once

#include <vector>

#include "ui/lists/UIScrollableBase.h"

namespace Tavlo {

/// Scrolls a row or column of all its active children, each as long as it prefers and stretched across the axis.
class UIScrollLayoutGroup final : public UIScrollableBase {
public:
    static void Describe(Morvex::Fields<UIScrollLayoutGroup>& fields);

    void SetSpacing(float spacing) { SetContentProperty(_spacing, spacing); }
    float scrollSpacing() const override { return _spacing; }
    double scrollContentSize() const override { return _contentSize; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Measure(1); }
    void SetLayoutHorizontal() override { SizeChildren(0); }
    void SetLayoutVertical() override;

private:
    void OnTransformChildrenChanged() override { UpdateContentDirty(); }
    void OnRectTransformDimensionsChange() override { UpdateContentDirty(); }
    void UpdateContentDirty() override;
    void UpdateScrollDirty() override;

    void Measure(int along);
    void SizeChildren(int along);
    void AlignChildren();

    std::vector<Morvex::Ref<Morvex::RectTransform>> m_RectChildren;
    float _spacing = 0;
    float _contentSize = 0;
};

}  // namespace Tavlo
