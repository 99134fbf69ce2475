/*
 * Builds a panel from JSON, activates it and gives it to Lua, on a screen whose size is set before
 * the Restart in the constructor.
 */
#include "support/PanelFixture.h"

#include "engine/base/Json.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Scene.h"

namespace Testing {

PanelFixture::PanelFixture() {
    options.screenWidth = 180;
    options.screenHeight = 320;
    Restart();
}

void PanelFixture::OpenPanel(std::string_view children, std::string_view components) {
    StartManagers();
    // Destroyed at once, so that the search by name below can't find the old panel.
    if (panel) DestroyImmediate(panel->gameObject());
    const Ref<GameObject> object = LoadHierarchy(Json::Parse(fmt::format(
        R"({{"name": "Panel",
            "components": {{"RectTransform": {{}}, "Canvas": {{}}, "GraphicRaycaster": {{}}, "PanelBehaviour": {{}}{}{}}},
            "children": [{{"name": "Root", "components": {{"RectTransform": {{}}}}, "children": [{}]}}]}})",
        components.empty() ? "" : ",", components, children)));
    object->MoveToScene(*Scene::active());
    panel = object->GetComponent<Tavlo::PanelBehaviour>();
    panel->Activate();
    RunLua("panel = Morvex.GameObject.Find('Panel'):GetComponent(Tavlo.PanelBehaviour)");
    Step();
}

Rect PanelFixture::RectOnScreen(const RectTransform& rect) const {
    const Rect viewport = panel->ToViewport(rect);
    // The viewport runs from 0 to 1, so a corner at (0.5, 0.25) becomes (360, 320).
    const Vector2 units(720, 1280);
    return Rect::FromMinMax(viewport.min() * units, viewport.max() * units);
}

}  // namespace Testing
