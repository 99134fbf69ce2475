#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "support/Gestures.h"
#include "support/Pixels.h"

namespace Testing {

/// The fixture of tests of UI: a canvas over a black screen of 200x200 pixels, which takes pointers, and a user.
class CanvasFixture : public PixelTest {
protected:
    CanvasFixture();

    /// A new rectangle, `area` counting from the bottom left corner of its parent or of the canvas.
    Ref<RectTransform> AddRect(Rect area, const Ref<Transform>& parent = nullptr);
    template <class T>
    Ref<T> Add(Rect area, const Ref<Transform>& parent = nullptr) {
        return AddRect(area, parent)->gameObject()->template AddComponent<T>();
    }
    Ref<Image> AddImage(Rect area, Color color = Colors::kWhite, const Ref<Transform>& parent = nullptr);
    /// Puts a stored hierarchy under the canvas. Assets are named by their keys in `assets`.
    Ref<GameObject> AddStored(std::string_view json);

    Ref<Canvas> canvas;
    std::map<std::string, Ref<Object>> assets;
    Gestures user{*this};
};

/// A sprite of the whole picture, drawn without smoothing.
Ref<Sprite> SpriteOf(Picture picture, Vector4 border = {});

/// The component of the descendant at that path.
template <class T>
Ref<T> Child(const Ref<GameObject>& root, std::string_view path) {
    return root->transform()->Find(path)->template GetComponent<T>();
}

}  // namespace Testing
