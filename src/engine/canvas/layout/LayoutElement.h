/*
 * Holds the common base of the layout behaviours and two of them: one that answers with fixed
 * sizes and one that resizes its own rectangle. Changes reach the layout by a single path: a
 * setter stores the value, SetDirty tests for activity, and LayoutRebuilder marks the tree. The
 * work is done later, when the rebuilder calls back through the layout interfaces.
 */
#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/layout/Layout.h"

namespace Morvex {

/// The base of the behaviours whose coming, going and settings call for a new layout.
class LayoutBehaviour : public UIBehaviour {
protected:
    void OnEnable() override { SetDirty(); }
    // Marks directly, because SetDirty does nothing for a behaviour that no longer counts as
    // active, and the group still has to close the gap.
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
    void OnTransformParentChanged() override { SetDirty(); }

    void SetDirty() const {
        if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
    /// Stores the value, and marks the layout dirty if it is a new one.
    template <class T>
    void SetProperty(T& field, const std::type_identity_t<T>& value) {
        // Setting the same value again costs no layout.
        if (Change(field, value)) SetDirty();
    }
};

/// Overrides the sizes that its object asks for, or takes the object out of its group.
class LayoutElement final : public LayoutBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Describe(Fields<LayoutElement>& fields);

    // Read by LayoutUtility::CollectChildren when a group gathers its children.
    bool ignoreLayout() const override { return _ignoreLayout; }
    float minWidth() const override { return _minWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredWidth() const override { return _preferredWidth; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }

    void SetIgnoreLayout(bool ignore) { SetProperty(_ignoreLayout, ignore); }
    void SetMinWidth(float width) { SetProperty(_minWidth, width); }
    void SetMinHeight(float height) { SetProperty(_minHeight, height); }
    void SetPreferredWidth(float width) { SetProperty(_preferredWidth, width); }
    void SetPreferredHeight(float height) { SetProperty(_preferredHeight, height); }
    void SetFlexibleWidth(float weight) { SetProperty(_flexibleWidth, weight); }
    void SetFlexibleHeight(float weight) { SetProperty(_flexibleHeight, weight); }
    void SetLayoutPriority(int priority) { SetProperty(_layoutPriority, priority); }

private:
    bool _ignoreLayout = false;
    // Negative means no opinion, so a new element changes nothing until a size is set; 0 would be
    // a real answer.
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
    // One above the default of ILayoutElement, so sizes set here win over those of a group on the
    // same object.
    int _layoutPriority = 1;
};

/// Sizes its rectangle to what the object's layout elements ask for.
class ContentSizeFitter final : public LayoutBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(Fields<ContentSizeFitter>& fields);

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode fit) { SetProperty(_horizontalFit, fit); }
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode fit) { SetProperty(_verticalFit, fit); }

    // Called before a group on the same object arranges its children, which therefore see the
    // fitted width.
    void SetLayoutHorizontal() override { Fit(0, _horizontalFit); }
    void SetLayoutVertical() override { Fit(1, _verticalFit); }

private:
    // A size changed from elsewhere marks the layout, so that the rectangle is fitted again.
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void Fit(int axis, FitMode mode);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Morvex
