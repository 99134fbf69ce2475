#pragma once

#include <optional>
#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/TextGenerator.h"

namespace Morvex {

/// How an input field shows its contents through a Text: as typed, moved by `scroll` and cut to the rectangle.
struct TextEditView {
    struct Mark {
        Rect area;  // before scrolling
        Color color;
        bool operator==(const Mark&) const = default;
    };

    bool operator==(const TextEditView&) const = default;

    bool multiLine = false;
    Vector2 scroll;
    std::vector<Mark> marks;  // the selection or the caret, drawn behind the glyphs
};

/// A graphic that shows text. Its mesh holds a quad for each visible character and placeholder, in the text's order,
/// with the vertices top-left, top-right, bottom-right, bottom-left.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& text() const { return _text; }
    /// The same text in the units that the generator's records count.
    const std::u16string& units() const { return _units; }
    void SetText(std::string text);

    /// The default font unless another is set.
    Ref<Font> font() const;
    void SetFont(const Ref<Font>& font);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool support);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    /// The density at which glyphs are drawn: the canvas's scale factor.
    float pixelsPerUnit() const;
    TextSettings GetGenerationSettings(Rect area) const;
    /// The records behind the present mesh. Mesh effects read them.
    const TextGenerator& cachedTextGenerator() const { return _generator; }
    /// Brings those records up to date before the mesh is due.
    const TextGenerator& Generate();

    const std::optional<TextEditView>& editView() const { return _editView; }
    void SetEditView(std::optional<TextEditView> view);

    /// In units: the width without wrapping, and the height at the present width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    Ref<Texture> mainTexture() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsSet() override;
    void OnPopulateMesh(VertexList& mesh) override;

private:
    template <class T>
    void SetProperty(T& field, const T& value);

    std::string _text;
    Ref<Font> _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1;
    bool _supportRichText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;

    std::u16string _units;
    std::optional<TextEditView> _editView;
    TextGenerator _generator;
    std::optional<TextSettings> _generatedWith;  // none when the records are out of date
    Subscription _fontRebuilt;
    bool _generating = false;
};

}  // namespace Morvex
