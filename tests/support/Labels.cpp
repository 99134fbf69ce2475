/*
 * Spawns a text at a fixed area, first making a canvas with a raycaster if no parent is given.
 */
#include "support/Labels.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "support/Sandbox.h"

namespace Testing {

Ref<Text> SpawnLabel(Rect area, std::string text, Ref<Transform> parent) {
    if (!parent) {
        parent = Spawn<Canvas>()->transform();
        parent->gameObject()->GetOrAddComponent<GraphicRaycaster>();
    }
    const Ref<Text> label = Spawn<Text>(parent);
    // With both anchors at zero, the offsets are the area's own corners.
    label->rectTransform()->SetAnchors({}, {});
    label->rectTransform()->SetOffsets(area.min(), area.max());
    label->SetFontSize(20);
    label->SetText(std::move(text));
    return label;
}

}  // namespace Testing
