#pragma once

#include "text/TextEffect.h"

namespace Tavlo {

/// Turns round the order of the pieces on each line of a text that ArabicTextParser has prepared, so that it reads from
/// the right. A text without Arabic letters is left alone.
class UIArabicText final : public TextEffect {
public:
    /// Whether it changes the present text.
    bool IsMirroring() const;

    void ModifyMesh(Morvex::VertexList& mesh) override;
    /// Other effects add to the mesh, and what they add must follow the glyphs.
    bool comesFirst() const override { return true; }

private:
    /// Gives the first quad of the next line.
    size_t ModifyLine(Morvex::VertexList& mesh, std::u16string_view line, size_t firstQuad) const;

    std::vector<int> _drawableQuads;
};

/// A variant that shapes the whole text at once and has it laid out a second time with its lines in reverse order.
class UIArabicText_backup final : public TextEffect {
public:
    static void Describe(Morvex::Fields<UIArabicText_backup>& fields);

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    bool showTashkeel() const { return _showTashkeel; }
    void SetShowTashkeel(bool show) { _showTashkeel = show; }
    bool useHinduNumbers() const { return _useHinduNumbers; }
    void SetUseHinduNumbers(bool use) { _useHinduNumbers = use; }

    /// Aligns the text to the right when the system's language is Arabic.
    void AdjustTextComponentAlignment();
    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    void OnUpdate() override;

    std::string _text;
    bool _showTashkeel = false;
    bool _useHinduNumbers = false;
    bool _dirty = false;
    std::u16string _dirtyText;
};

}  // namespace Tavlo
