#pragma once

#include "engine/canvas/Graphic.h"

/// Round graphics about their pivot, which start at the top and run clockwise.
namespace Tavlo {

/// One triangular sector for each colour.
class UIColorDisc final : public Morvex::MaskableGraphic {
public:
    static void Describe(Morvex::Fields<UIColorDisc>& fields);

    const std::vector<Morvex::Color>& colors() const { return _colors; }
    void SetColors(std::vector<Morvex::Color> colors);

private:
    void OnPopulateMesh(Morvex::VertexList& mesh) override;

    std::vector<Morvex::Color> _colors{Morvex::Colors::kRed,  Morvex::Colors::kGreen,
                                       Morvex::Colors::kBlue, {1, 0.921568632f, 0.0156862754f},
                                       Morvex::Colors::kCyan, Morvex::Colors::kMagenta};
};

/// A radar chart, whose value 1 reaches the edge. An axis that has no entry, or does not exist, reads as 1 in white.
class UIRadarMap final : public Morvex::MaskableGraphic {
public:
    static void Describe(Morvex::Fields<UIRadarMap>& fields);

    /// At least 3.
    int itemCount() const;
    /// Throws for more axes than could be told apart.
    void SetItemCount(int count);
    float GetItemValue(int index) const;
    void SetItemValue(int index, float value);
    Morvex::Color GetItemColor(int index) const;
    void SetItemColor(int index, Morvex::Color color);
    /// Gives both lists one entry for each axis.
    void AdjustItems();

private:
    void OnFieldsSet() override { SetItemCount(_itemCount); }
    void OnPopulateMesh(Morvex::VertexList& mesh) override;

    bool HasAxis(int index) const { return index >= 0 && index < itemCount(); }

    int _itemCount = 6;
    std::vector<float> _itemValues;
    std::vector<Morvex::Color> _itemColors;
};

}  // namespace Tavlo
