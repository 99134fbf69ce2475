/*
 * Builds the panels and widgets that the tests draw and touch. SpawnCameraPanel makes a canvas
 * with a camera of its own, and SpawnWidget hangs components under the panel's root or under
 * another widget. A widget takes its parent's layer, because the panel's camera draws just the UI
 * layer.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Layers.h"
#include "support/Sandbox.h"
#include "ui/panels/PanelBehaviour.h"

namespace Testing {

/// An active panel that its own camera draws over `background`.
inline Ref<Tavlo::PanelBehaviour> SpawnCameraPanel(std::optional<Color> background = {}) {
    const auto camera = Spawn<Camera>();
    camera->orthographic = true;
    camera->cullingMask = Layers::GetMask({"UI"});
    // Without a background the camera clears depth alone, so what other cameras drew stays visible
    // behind the panel.
    camera->clearFlags = background ? CameraClearFlags::SolidColor : CameraClearFlags::Depth;
    camera->backgroundColor = background.value_or(Colors::kClear);

    const auto object = GameObject::New("Panel");
    object->SetLayer(Layers::NameToLayer("UI"));
    const auto canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    object->AddComponent<GraphicRaycaster>();
    GameObject::New("Root", object->transform())->AddComponent<RectTransform>();
    const auto panel = object->AddComponent<Tavlo::PanelBehaviour>();
    panel->Activate();
    Canvas::ForceUpdateCanvases();
    return panel;
}

/// A T on a new rectangle of that size, centred `position` away from its parent's centre.
template <class T>
Ref<T> SpawnWidget(const Ref<Transform>& parent, Vector2 size, Vector2 position = {}) {
    const auto object = GameObject::New(TypeName(typeid(T)), parent);
    object->SetLayer(parent->gameObject()->layer());
    const auto rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    // T may be RectTransform itself, which the object already has by now, so a plain add would ask
    // for a second one.
    return object->template GetOrAddComponent<T>();
}

}  // namespace Testing
