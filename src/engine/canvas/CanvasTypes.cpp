/*
 * Enters the canvas UI's component types, from RectTransform to the controls, in the
 * ComponentTypes that the caller passes, each under a string equal to its class name. The names
 * are literals, so renaming a class leaves its string as it was. Graphic and MaskableGraphic have
 * no entry here.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectWatcher.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {

void RegisterCanvasTypes(ComponentTypes& types) {
    types.Add<RectTransform>("RectTransform");
    types.Add<RectWatcher>("RectWatcher");
    types.Add<Canvas>("Canvas");
    types.Add<CanvasScaler>("CanvasScaler");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<RectMask2D>("RectMask2D");
    types.Add<GraphicRaycaster>("GraphicRaycaster");
    types.Add<Image>("Image");
    types.Add<RawImage>("RawImage");
    types.Add<Shadow>("Shadow");
    // This type and some others here have no include of their own name above. They come in through
    // other headers, so an include that looks unused may be needed.
    types.Add<LayoutElement>("LayoutElement");
    types.Add<ContentSizeFitter>("ContentSizeFitter");
    types.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.Add<GridLayoutGroup>("GridLayoutGroup");
    types.Add<Selectable>("Selectable");
    types.Add<Button>("Button");
    types.Add<Toggle>("Toggle");
    types.Add<ToggleGroup>("ToggleGroup");
    types.Add<Slider>("Slider");
    types.Add<Scrollbar>("Scrollbar");
    types.Add<ScrollRect>("ScrollRect");
    types.Add<Dropdown>("Dropdown");
}

}  // namespace Morvex
