/*
 * Builds the meshes of a colour disc and a radar chart from points that Spoke places around the
 * pivot. Setters store the data and mark the vertices dirty, and OnPopulateMesh later turns that
 * data into triangles. The radar chart's two lists may be shorter than its number of axes, so its
 * getters supply defaults and its setters fill the lists up before writing.
 */
#include "ui/widgets/Charts.h"

#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kFewestAxes = 3;
constexpr int kMostAxes = 10000;

/// The point that ends spoke `index` of `count`, on the largest circle that the area holds.
Vector3 Spoke(const Rect& area, int index, int count) {
    // Sine gives x and cosine y, so index 0 points up and the index runs clockwise: 1 of 4 points
    // right.
    const float angle = 2 * Math::kPi * static_cast<float>(index) / static_cast<float>(count);
    return Vector3(std::sin(angle), std::cos(angle), 0) * std::min(area.width, area.height) / 2.f;
}

}  // namespace

void UIColorDisc::Describe(Fields<UIColorDisc>& fields) {
    fields.Inherit<MaskableGraphic>();
    fields.Add("_colors", &UIColorDisc::_colors);
}

void UIColorDisc::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    SetVerticesDirty();
}

void UIColorDisc::OnPopulateMesh(VertexList& mesh) {
    const Rect area = GetPixelAdjustedRect();
    const int count = static_cast<int>(_colors.size());
    for (int i = 0; i < count; ++i) {
        // Every sector has three vertices of its own, which keeps neighbouring colours from
        // blending. The last one ends at spoke `count`, a full turn, and so closes the disc. One
        // or two colours give triangles without area.
        for (const Vector3 corner : {Vector3(), Spoke(area, i, count), Spoke(area, i + 1, count)}) {
            mesh.AddVertex(corner, _colors[i] * color());
        }
        mesh.AddTriangle(3 * i, 3 * i + 1, 3 * i + 2);
    }
}

void UIRadarMap::Describe(Fields<UIRadarMap>& fields) {
    fields.Inherit<MaskableGraphic>();
    fields.Add("_itemCount", &UIRadarMap::_itemCount);
    fields.Add("_itemValues", &UIRadarMap::_itemValues);
    fields.Add("_itemColors", &UIRadarMap::_itemColors);
}

// Clamped on reading too, since _itemCount can be filled in as a field without going through the
// setter.
int UIRadarMap::itemCount() const { return std::max(kFewestAxes, _itemCount); }

void UIRadarMap::SetItemCount(int count) {
    // Thrown before anything is stored, so a refused count leaves the chart as it was.
    if (count > kMostAxes) throw Error("A radar chart cannot have {} axes", count);
    _itemCount = std::max(kFewestAxes, count);
    AdjustItems();
    SetVerticesDirty();
}

float UIRadarMap::GetItemValue(int index) const {
    return HasAxis(index) && index < std::ssize(_itemValues) ? _itemValues[index] : 1;
}

void UIRadarMap::SetItemValue(int index, float value) {
    if (!HasAxis(index)) return;
    // Makes sure that the entry exists before it is written.
    AdjustItems();
    _itemValues[index] = value;
    SetVerticesDirty();
}

Color UIRadarMap::GetItemColor(int index) const {
    return HasAxis(index) && index < std::ssize(_itemColors) ? _itemColors[index] : Colors::kWhite;
}

void UIRadarMap::SetItemColor(int index, Color color) {
    if (!HasAxis(index)) return;
    AdjustItems();
    _itemColors[index] = color;
    SetVerticesDirty();
}

void UIRadarMap::AdjustItems() {
    // Shrinking discards entries: going from 6 axes to 3 and back gives the last three the value 1
    // and white again.
    _itemValues.resize(itemCount(), 1);
    _itemColors.resize(itemCount(), Colors::kWhite);
}

void UIRadarMap::OnPopulateMesh(VertexList& mesh) {
    const Rect area = GetPixelAdjustedRect();
    const int count = itemCount();
    Color average;
    for (int i = 0; i < count; ++i) {
        mesh.AddVertex(Spoke(area, i, count) * GetItemValue(i), GetItemColor(i) * color());
        // The centre is vertex `count`, added after the loop. The modulo closes the ring: with 6
        // axes the last triangle is 5, 0, 6.
        mesh.AddTriangle(i, (i + 1) % count, count);
        average = average + GetItemColor(i) * (1 / static_cast<float>(count));
    }
    mesh.AddVertex({}, average * color());
}

}  // namespace Tavlo
