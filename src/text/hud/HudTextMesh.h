#pragma once

#include "engine/canvas/text/Font.h"
#include "text/hud/HudMeshBase.h"

namespace Tavlo {

/// One line of text in the 3D scene, a quad for each character, with four more behind it for an outline.
class HudTextMesh final : public HudMeshBase {
public:
    static void Describe(Morvex::Fields<HudTextMesh>& fields);

    /// A space while it is empty.
    std::string text() const { return _text.empty() ? " " : _text; }
    void SetText(const std::string& text) { SetProperty(_text, text); }
    /// Nothing is drawn without one.
    const Morvex::Ref<Morvex::Font>& font() const { return _font; }
    void SetFont(const Morvex::Ref<Morvex::Font>& font) { SetProperty(_font, font); }
    /// Taken in place of the font's material only if it is set before the first frame.
    const Morvex::Ref<Morvex::Material>& overrideMaterial() const { return _overrideMaterial; }
    void SetOverrideMaterial(const Morvex::Ref<Morvex::Material>& material) {
        SetProperty(_overrideMaterial, material);
    }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { SetProperty(_fontSize, size); }
    int characterSpace() const { return _characterSpace; }
    void SetCharacterSpace(int space) { SetProperty(_characterSpace, space); }
    bool showOutline() const { return _showOutline; }
    void SetShowOutline(bool show) { SetProperty(_showOutline, show); }
    Morvex::Color outlineColor() const { return _outlineColor; }
    void SetOutlineColor(Morvex::Color color) { SetProperty(_outlineColor, color); }
    float outlineDistance() const { return _outlineDistance; }
    void SetOutlineDistance(float distance) { SetProperty(_outlineDistance, distance); }
    /// Multiplies the size at which the glyphs are drawn into the font's texture.
    float precision() const { return _precision; }
    void SetPrecision(float precision) { SetProperty(_precision, precision); }

    void DoGenerateMesh() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void BindGlyphTexture();

    std::string _text;
    Morvex::Ref<Morvex::Font> _font;
    Morvex::Ref<Morvex::Material> _overrideMaterial;
    int _fontSize = 32;
    int _characterSpace = 0;
    bool _showOutline = true;
    Morvex::Color _outlineColor{0.3f, 0.3f, 0.3f};
    float _outlineDistance = 0.8f;
    float _precision = 1;

    Morvex::Subscription _fontRebuilt;
    bool _started = false;
};

}  // namespace Tavlo
