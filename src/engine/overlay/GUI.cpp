/*
 * Draws labels and buttons that are asked for anew in each frame. Once a frame the Overlay runs a
 * pass: it calls the OnGUI of the enabled behaviours, whose Label and Button calls each take the
 * next widget from a reused list, and afterwards hides the widgets left over. Widgets belong to
 * calls by order alone, so each call sets everything that may differ.
 */
#include "engine/overlay/GUI.h"

#include "engine/base/Service.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LastingObject.h"

namespace Morvex {
namespace {

/// Shows the calls of a pass on a canvas of its own, whose graphics it reuses from frame to frame.
class Overlay {
public:
    // Has to run within a pass, since RunPass sets back the count that picks the widget. The third
    // call of a pass gets the third widget, whatever it showed before.
    void Show(Rect area, const std::string& text, const GUIStyle& style, bool isButton) {
        if (_used == _widgets.size()) _widgets.emplace_back();
        Widget& widget = _widgets[_used++];
        // True for a new entry, and also when the objects behind an old one are gone.
        if (!widget.face || !widget.caption) widget = NewWidget();

        const Ref<RectTransform> rectangle = RectTransform::Of(*widget.face);
        rectangle->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, area.x, area.width);
        rectangle->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, area.y, area.height);
        widget.face->gameObject()->SetActive(true);
        // A label hides only the image. The object stays active, because the caption is its child.
        widget.face->SetEnabled(isButton);
        widget.caption->SetAlignment(isButton ? TextAnchor::MiddleCenter : TextAnchor::UpperLeft);
        widget.caption->SetFontSize(style.fontSize);
        widget.caption->SetColor(style.textColor);
        widget.caption->SetText(text);
    }

    // A click has to begin and end inside the area: pressing elsewhere and letting go over the
    // button does nothing.
    bool WasClicked(Rect area) const {
        return Input::GetMouseButtonUp(0) && area.Contains(_pressed) && area.Contains(Pointer());
    }

    Event<> passes;

private:
    struct Widget {
        Ref<Image> face;
        Ref<Text> caption;
    };

    // Mouse positions count from the bottom, areas from the top: on a screen 600 high, 590 becomes
    // 10.
    static Vector2 Pointer() { return {Input::mousePosition().x, Screen::height() - Input::mousePosition().y}; }

    void RunPass() {
        // Noted before the calls, so that a press and release within one frame still count as a
        // click.
        if (Input::GetMouseButtonDown(0)) _pressed = Pointer();
        _used = 0;
        passes.Invoke();
        for (size_t i = _used; i < _widgets.size(); ++i) {
            if (_widgets[i].face) _widgets[i].face->gameObject()->SetActive(false);
        }
    }

    Widget NewWidget() {
        // The canvas is made with the first widget, and again should it have gone.
        if (!_canvas) {
            _canvas = NewLastingObject("GUI")->AddComponent<Canvas>();
            // The last layer and the highest order together put it over other canvases.
            _canvas->SetSortingLayerName(std::string(SortingLayer::names().back()));
            _canvas->SetSortingOrder(std::numeric_limits<int16_t>::max());
        }
        const Ref<Image> face = GameObject::New("Widget", _canvas->transform())->AddComponent<Image>();
        face->SetColor({0.15f, 0.15f, 0.15f, 0.8f});
        const Ref<Text> caption = GameObject::New("Caption", face->transform())->AddComponent<Text>();
        // Text shows as written, even when it contains markup.
        caption->SetSupportRichText(false);
        caption->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        caption->SetVerticalOverflow(VerticalWrapMode::Overflow);
        RectTransform::Of(*caption)->Stretch();
        return {face, caption};
    }

    Ref<Canvas> _canvas;
    std::vector<Widget> _widgets;
    size_t _used = 0;
    Vector2 _pressed;
    // Declared last, so that it is set up after the members that RunPass uses and is destroyed
    // before them. It holds `this`, so an Overlay must stay where it was made.
    Subscription _everyFrame = Frame::On(FramePhase::Simulation).Subscribe([this] { RunPass(); });
};

}  // namespace

void GUIBehaviour::OnEnable() {
    _passes = Service<Overlay>().passes.Subscribe([this] { OnGUI(); });
}

void GUI::Label(Rect area, const std::string& text, const GUIStyle& style) {
    Service<Overlay>().Show(area, text, style, false);
}

bool GUI::Button(Rect area, const std::string& text, const GUIStyle& style) {
    Service<Overlay>().Show(area, text, style, true);
    return Service<Overlay>().WasClicked(area);
}

}  // namespace Morvex
