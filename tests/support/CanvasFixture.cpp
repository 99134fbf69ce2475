/*
 * Sets up the screen, camera and canvas for UI tests and fills the canvas with rectangles, images
 * or stored hierarchies. AddImage goes through Add to AddRect, where the parent falls back to the
 * canvas.
 */
#include "support/CanvasFixture.h"

#include "engine/base/Json.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Hierarchy.h"

namespace Testing {

CanvasFixture::CanvasFixture() {
    Screen::SetResolution(200, 200);
    SpawnCamera();
    canvas = Spawn<GraphicRaycaster>()->GetComponent<Canvas>();
}

Ref<RectTransform> CanvasFixture::AddRect(Rect area, const Ref<Transform>& parent) {
    const auto rect = Spawn<RectTransform>(parent ? parent : canvas->transform());
    // With both anchors at the parent's bottom left corner, the offsets are plain pixel positions.
    rect->SetAnchors({}, {});
    rect->SetOffsets(area.min(), area.max());
    return rect;
}

Ref<Image> CanvasFixture::AddImage(Rect area, Color color, const Ref<Transform>& parent) {
    const auto image = Add<Image>(area, parent);
    image->SetColor(color);
    return image;
}

Ref<GameObject> CanvasFixture::AddStored(std::string_view json) {
    // An asset name without a key in `assets` makes at() throw, so fill the map first.
    const Ref<GameObject> root =
        LoadHierarchy(Json::Parse(json), [this](const Json& name, ObjectType) { return assets.at(name.AsString()); });
    root->transform()->SetParent(canvas->transform(), false);
    return root;
}

Ref<Sprite> SpriteOf(Picture picture, Vector4 border) {
    const auto texture = Create<Texture2D>(std::move(picture));
    texture->SetFilterMode(FilterMode::Point);
    return Create<Sprite>(texture, Rect::FromMinMax({}, texture->size()), Vector2(0.5f), 100, border);
}

}  // namespace Testing
