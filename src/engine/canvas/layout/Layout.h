#pragma once

#include "engine/canvas/RectTransform.h"

/// Layout runs in four passes over a tree of groups: widths are asked for from the leaves up and set from the root
/// down, then heights likewise. Only active and enabled behaviours take part.
namespace Morvex {

/// Says how much room its object wants. A negative size is no opinion; of the others the highest priority counts, and
/// among equals the largest.
class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    /// The weight with which it shares the room that is left over.
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// Places its children.
class ILayoutGroup : public ILayoutController {};
/// Sizes its own rectangle, before a group on the same object places the children.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual bool ignoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

namespace LayoutRebuilder {

/// Late in the frame, lays out the whole tree of groups that `rect` belongs to. A none is ignored, by both.
void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
/// Lays out `rect` and what is below it now.
void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
/// For the canvases: does the rebuilds that wait. False when there were none.
bool RebuildMarked();

}  // namespace LayoutRebuilder

/// What the layout elements of an object ask for together; 0 when none has an opinion. Axis 0 is the width.
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
/// Never less than the minimum.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
inline float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
inline float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
inline float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
inline float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
inline float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

/// Replaces `children` with those that a group on `parent` places: the active UI rectangles that do not ignore layout.
void CollectChildren(const Transform& parent, std::vector<Ref<RectTransform>>& children);

}  // namespace LayoutUtility
}  // namespace Morvex
