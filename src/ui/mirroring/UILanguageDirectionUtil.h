#pragma once

#include "engine/canvas/RectTransform.h"

/// Mirrors UI, which is authored left to right, in place. Doing any of it twice restores what was there.
namespace Tavlo::UILanguageDirectionUtil {

/// All of them ignore a none.
using Node = const Morvex::Ref<Morvex::RectTransform>&;

/// Every kind of component below, on this node only.
void Flip(Node rectTrans);
void FlipRecursive(Node rectTrans);
void FlipChildren(Node rectTrans);

/// Leaves a panel's own rectangle alone.
void FlipRectTransform(Node rectTrans);
void FlipPanelScreenOffsetAnimation(Node rectTrans);
void FlipHorizontalLayoutGroup(Node rectTrans);
void FlipVerticalLayoutGroup(Node rectTrans);
void FlipGridLayoutGroup(Node rectTrans);
void FlipFlowLayoutGroup(Node rectTrans);
void FlipCustomUIScrollableComponent(Node rectTrans);
void FlipText(Node rectTrans);
void FlipRichText(Node rectTrans);
/// Only the origin of a horizontal fill.
void FlipImage(Node rectTrans);
/// These two flip the picture, if it asks to follow the language's direction.
void FlipAsyncImage(Node rectTrans);
void FlipRawImageExtension(Node rectTrans);
void FlipSlider(Node rectTrans);

}  // namespace Tavlo::UILanguageDirectionUtil
