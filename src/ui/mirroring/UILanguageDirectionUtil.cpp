/*
 * Mirrors a node from left to right by changing the components found on it. Every step turns the
 * present state around instead of setting a given direction, so a second flip brings the first
 * state back, and the caller has to remember which state a node is in. Flip treats one node, and
 * FlipRecursive also goes through those below it. A step that does not find its component does
 * nothing, which lets Flip run the whole list on any node.
 */
#include "ui/mirroring/UILanguageDirectionUtil.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "loading/AsyncImage.h"
#include "loading/RawImageExtension.h"
#include "text/RichText.h"
#include "ui/lists/UIScrollableBase.h"
#include "ui/mirroring/FlowLayoutGroup.h"
#include "ui/panels/PanelAnimation.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo::UILanguageDirectionUtil {

using namespace Morvex;

namespace {

// A null node gives a null component, so most of the flips need no check of their own.
template <class T>
Ref<T> On(Node node) {
    return node ? node->GetComponent<T>() : nullptr;
}

/// The other one of `a` and `b`; any third value stays.
template <class T>
T Swapped(T value, T a, T b) {
    return value == a ? b : value == b ? a : value;
}

// Relies on the anchors being numbered in rows of three, from left to right: 3 becomes 5, 5
// becomes 3, and the middle 4 stays.
TextAnchor Mirrored(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    return static_cast<TextAnchor>(static_cast<int>(anchor) - column + (2 - column));
}

void FlipAlignmentAndPadding(LayoutGroup& group) {
    group.SetChildAlignment(Mirrored(group.childAlignment()));
    // Changed in a copy and handed back through the setter, so that the group learns of it.
    RectOffset padding = group.padding();
    std::swap(padding.left, padding.right);
    group.SetPadding(padding);
}

/// A slider anchors its fill and handle by its direction, so mirroring those anchors as well would undo its own turn.
bool IsAnchoredBySlider(Node node) {
    const Ref<Slider> slider = node->GetComponentInParent<Slider>(true);
    return slider && (slider->fillRect() == node || slider->handleRect() == node);
}

template <class Picture>
void FlipPicture(Node node) {
    const Ref<Picture> picture = On<Picture>(node);
    // Only pictures that ask to follow the language are turned, as others may show something that
    // must not be reversed.
    if (picture && picture->fitLanguageDirection()) picture->SetFlipX(!picture->flipX());
}

}  // namespace

void Flip(Node rectTrans) {
    // The list deduces one function pointer type, so a step added here needs the same signature as
    // the rest.
    for (const auto flip :
         {FlipRectTransform, FlipPanelScreenOffsetAnimation, FlipHorizontalLayoutGroup, FlipVerticalLayoutGroup,
          FlipGridLayoutGroup, FlipFlowLayoutGroup, FlipCustomUIScrollableComponent, FlipText, FlipRichText, FlipImage,
          FlipAsyncImage, FlipRawImageExtension, FlipSlider}) {
        flip(rectTrans);
    }
}

// Leaves the flags of any fitters in the tree as they were. A tree whose nodes each have a fitter
// should not go through here as well, or the two flips cancel out.
void FlipRecursive(Node rectTrans) {
    Flip(rectTrans);
    FlipChildren(rectTrans);
}

void FlipChildren(Node rectTrans) {
    if (!rectTrans) return;
    // Walks a copy of the child list, so a change to the list during a flip cannot upset the loop.
    for (const Ref<Transform>& child : std::vector(rectTrans->children())) FlipRecursive(child.As<RectTransform>());
}

void FlipRectTransform(Node rectTrans) {
    // The rectangle of a panel stays as it is, though the other steps of Flip still apply to that
    // node.
    if (!rectTrans || On<PanelBehaviour>(rectTrans)) return;
    RectTransform& rect = *rectTrans;
    // Read before any setter runs, so that the results go by the old values. Anchors from 0 to
    // 0.25 become 0.75 to 1: each new edge comes from the opposite old one, which keeps the
    // minimum below the maximum. A position of 30 becomes -30, and subtracting from 0 keeps a 0
    // from turning into a negative zero.
    const Vector2 min = rect.anchorMin(), max = rect.anchorMax(), position = rect.anchoredPosition();
    rect.SetPivot({1 - rect.pivot().x, rect.pivot().y});
    if (!IsAnchoredBySlider(rectTrans)) rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    // With the pivot mirrored, this swaps and negates the two offsets, and rounds nothing.
    rect.SetAnchoredPosition({0 - position.x, position.y});
}

void FlipPanelScreenOffsetAnimation(Node rectTrans) {
    using enum ScreenOffsetDirection;
    if (const auto animation = On<PanelScreenOffsetAnimation>(rectTrans)) {
        animation->SetOpenDirection(Swapped(animation->openDirection(), LeftToRight, RightToLeft));
    }
}

void FlipHorizontalLayoutGroup(Node rectTrans) {
    if (const auto group = On<HorizontalLayoutGroup>(rectTrans)) {
        group->SetReverseArrangement(!group->reverseArrangement());
        FlipAlignmentAndPadding(*group);
    }
}

void FlipVerticalLayoutGroup(Node rectTrans) {
    // The order of the children runs from top to bottom, so it needs no reversal.
    if (const auto group = On<VerticalLayoutGroup>(rectTrans)) FlipAlignmentAndPadding(*group);
}

void FlipGridLayoutGroup(Node rectTrans) {
    using enum GridLayoutGroup::Corner;
    if (const auto group = On<GridLayoutGroup>(rectTrans)) {
        FlipAlignmentAndPadding(*group);
        // The two pairs share no corner, so the outer swap cannot undo the inner one.
        group->SetStartCorner(Swapped(Swapped(group->startCorner(), UpperLeft, UpperRight), LowerLeft, LowerRight));
    }
}

void FlipFlowLayoutGroup(Node rectTrans) {
    if (const auto group = On<FlowLayoutGroup>(rectTrans)) {
        group->SetReverseArrangement(!group->reverseArrangement());
        group->SetChildAlignment(Mirrored(group->childAlignment()));
    }
}

void FlipCustomUIScrollableComponent(Node rectTrans) {
    if (const auto view = On<UIScrollableBase>(rectTrans)) {
        // Both are read first, because the first setter overwrites a value that the second needs.
        // Left 10 and right 30 become left 30 and right 10, while top and bottom stay.
        const Vector2 topLeft = view->paddingTopLeft(), bottomRight = view->paddingBottomRight();
        view->SetRightToLeft(!view->rightToLeft());
        view->SetPaddingTopLeft({bottomRight.x, topLeft.y});
        view->SetPaddingBottomRight({topLeft.x, bottomRight.y});
    }
}

void FlipText(Node rectTrans) {
    if (const auto text = On<Text>(rectTrans)) text->SetAlignment(Mirrored(text->alignment()));
}

void FlipRichText(Node rectTrans) {
    if (const auto text = On<RichText>(rectTrans)) text->SetHlinkSupportArabic(!text->hlinkSupportArabic());
}

void FlipImage(Node rectTrans) {
    const auto image = On<Image>(rectTrans);
    // The fill origin is a plain number whose meaning goes with the fill method, so it is swapped
    // only for a horizontal fill.
    if (!image || image->type() != Image::Type::Filled || image->fillMethod() != Image::FillMethod::Horizontal) return;
    using enum Image::OriginHorizontal;
    image->SetFillOrigin(Swapped(image->fillOrigin(), static_cast<int>(Left), static_cast<int>(Right)));
}

void FlipAsyncImage(Node rectTrans) { FlipPicture<AsyncImage>(rectTrans); }
void FlipRawImageExtension(Node rectTrans) { FlipPicture<RawImageExtension>(rectTrans); }

void FlipSlider(Node rectTrans) {
    using enum Slider::Direction;
    // Vertical sliders keep their direction, as Swapped leaves other values alone.
    if (const auto slider = On<Slider>(rectTrans))
        slider->SetDirection(Swapped(slider->direction(), LeftToRight, RightToLeft));
}

}  // namespace Tavlo::UILanguageDirectionUtil
