/*
 * Builds the quads of sliced, tiled and filled images from a Picture. Sliced and tiled images
 * share AddBands, which cuts each axis into bands and puts a quad where a row crosses a column.
 * Filled images are a single shortened quad for the straight methods and a fan around a hub for
 * the radial ones. A fill cuts positions and uv by the same fractions, so it uncovers the picture
 * without moving or stretching it.
 */
#include "engine/canvas/ImageMesh.h"

namespace Morvex::ImageMesh {
namespace {

/// More tiles than this along one side are made larger instead.
constexpr int kMaxTiles = 128;

/// A stretch of one axis, and the part of the picture that it shows.
struct Band {
    float from, to;
    float uvFrom, uvTo;
    bool inner;
};

/// Visits the bands along one axis: a border, the middle or its tiles, the other border.
template <class Visit>
void ForEachBand(const Picture& picture, int axis, bool tiled, Visit visit) {
    const float start = picture.area.min()[axis], length = picture.area.size()[axis], size = picture.size[axis];
    // Written as a negation so that NaN is caught too. A size of zero would divide by zero in
    // uvAt; leaving either axis without bands leaves the image without quads.
    if (!(length > 0 && size > 0)) return;
    const float low = picture.border[axis], high = picture.border[axis + 2];
    // Borders of 30 and 10 in a length of 20 give 0.5, so they shrink to 15 and 5 and leave no
    // room for the middle.
    const float squeeze = low + high > length ? length / (low + high) : 1;
    const float innerFrom = start + low * squeeze, innerTo = start + length - high * squeeze;
    const auto uvAt = [&](float place) { return picture.uv.min()[axis] + picture.uv.size()[axis] * place / size; };

    // The uv span takes the border before squeezing, so a shrunken border shows all of its pixels,
    // squashed rather than cut off.
    if (low > 0) visit(Band{start, innerFrom, uvAt(0), uvAt(low), false});
    const float middle = size - low - high, room = innerTo - innerFrom;
    // A room of 1000 with a middle of 5 would need 200 tiles, so the tile grows to 1000 / 128 =
    // 7.8125. When not tiled, or when the borders use up the sprite, one band fills the room.
    const float tile = tiled && middle > 0 ? std::max(middle, room / kMaxTiles) : room;
    // The small allowance keeps a rounding error from adding a sliver: 3.00001 tiles count as 3,
    // while 2.5 count as 3 with the last one cut, in uv as well as in place.
    const int tiles = room > 0 ? Math::CeilToInt(room / tile - 1e-4f) : 0;
    for (int i = 0; i < tiles; ++i) {
        const float from = innerFrom + tile * static_cast<float>(i), to = std::min(from + tile, innerTo);
        visit(Band{from, to, uvAt(low), uvAt(low + middle * (to - from) / tile), true});
    }
    if (high > 0) visit(Band{innerTo, start + length, uvAt(size - high), uvAt(size), false});
}

void AddBands(VertexList& mesh, const Picture& picture, bool tiled, bool fillCenter) {
    // An image without borders is drawn whole even with fillCenter off, as it would otherwise have
    // nothing to show.
    const bool hollow = !fillCenter && picture.border != Vector4();
    // With both borders an axis has up to 130 bands when tiled, so one image can reach 16,900
    // quads.
    ForEachBand(picture, 1, tiled, [&](const Band& row) {
        ForEachBand(picture, 0, tiled, [&](const Band& column) {
            if (hollow && row.inner && column.inner) return;
            mesh.AddQuad(Rect::FromMinMax({column.from, row.from}, {column.to, row.to}), picture.color,
                         Rect::FromMinMax({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}));
        });
    });
}

/// The part of `rect` between two fractions of it.
Rect Part(const Rect& rect, Vector2 from, Vector2 to) {
    return Rect::FromMinMax(rect.min() + rect.size() * from, rect.min() + rect.size() * to);
}

/// A whole radial fill in fractions of the picture. Angles run clockwise from straight up.
struct Fan {
    Vector2 hub;
    Vector2 reach;  // from the hub to the edges
    float start;
    float sweep;
};

Fan FanOf(Image::FillMethod method, int origin) {
    constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr Vector2 kSides[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    // Keeps the table index in 0 to 3 for any origin: 5 acts as 1.
    const int quarter = origin & 3;
    const float turn = 90.f * static_cast<float>(quarter);
    if (method == Image::FillMethod::Radial90) return {kCorners[quarter], {1, 1}, turn, 90};
    if (method == Image::FillMethod::Radial180) {
        return {kSides[quarter], quarter % 2 == 0 ? Vector2(0.5f, 1) : Vector2(1, 0.5f), turn - 90, 180};
    }
    // The origins of Radial360 run anticlockwise from the bottom, hence the minus: Right is 1, and
    // 180 - 90 points right.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, 180 - turn, 360};
}

/// One quad for each quarter turn: the hub, the first ray, the corner if the turn passes it, the last ray.
void AddFan(VertexList& mesh, const Picture& picture, const Fan& fan, bool clockwise, float amount) {
    const auto vertexAt = [&](Vector2 fraction) {
        return UIVertex{{picture.area.min() + picture.area.size() * fraction, 0},
                        picture.color,
                        {picture.uv.min() + picture.uv.size() * fraction, 0, 0},
                        {}};
    };
    const auto onEdge = [&](float angle) {
        const Vector2 direction(std::sin(angle * Math::kDeg2Rad), std::cos(angle * Math::kDeg2Rad));
        // Dividing by the larger component moves the point from a circle out to the edge of a
        // square: 45 degrees gives (1, 1), the corner. The divisor cannot be 0, as sine and cosine
        // are never both 0.
        return vertexAt(fan.hub + fan.reach * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // An anticlockwise fill grows back from the end of the sweep: a quarter of 360 degrees covers
    // start + 270 to start + 360.
    const float from = fan.start + (clockwise ? 0 : fan.sweep * (1 - amount)), to = from + fan.sweep * amount;
    for (float quarter = fan.start; quarter < fan.start + fan.sweep; quarter += 90) {
        const float first = std::max(from, quarter), last = std::min(to, quarter + 90);
        if (first >= last) continue;
        // The corner lies 45 degrees into the quarter. If the fill ends at 30, the clamp puts the
        // corner on the last ray and the quad collapses to a triangle.
        const UIVertex corners[] = {vertexAt(fan.hub), onEdge(first), onEdge(Math::Clamp(quarter + 45, first, last)),
                                    onEdge(last)};
        mesh.AddQuad(corners);
    }
}

}  // namespace

Rect FitAspect(const Rect& area, Vector2 size, Vector2 pivot) {
    if (!(size.x > 0 && size.y > 0)) return area;
    // A 50 by 50 picture in a 200 by 100 area is scaled by 2, the smaller ratio, to 100 by 100. A
    // pivot of 0.5 then leaves 50 free on either side.
    const Vector2 fitted = size * std::min(area.width / size.x, area.height / size.y);
    const Vector2 corner = area.min() + (area.size() - fitted) * pivot;
    return Rect::FromMinMax(corner, corner + fitted);
}

void AddSliced(VertexList& mesh, const Picture& picture, bool fillCenter) {
    AddBands(mesh, picture, false, fillCenter);
}

void AddTiled(VertexList& mesh, const Picture& picture, bool fillCenter) { AddBands(mesh, picture, true, fillCenter); }

void AddFilled(VertexList& mesh, const Picture& picture, Image::FillMethod method, int origin, bool clockwise,
               float amount) {
    if (!(amount > 0)) return;
    Vector2 from(0), to(1);
    if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
        const int axis = method == Image::FillMethod::Vertical;
        // Origin 1 is Right or Top: an amount of 0.25 covers 0.75 to 1. Any other origin fills
        // from the left or the bottom.
        from[axis] = origin == 1 ? 1 - amount : 0;
        to[axis] = origin == 1 ? 1 : amount;
    } else if (amount < 1) {
        return AddFan(mesh, picture, FanOf(method, origin), clockwise, amount);
    }
    mesh.AddQuad(Part(picture.area, from, to), picture.color, Part(picture.uv, from, to));
}

}  // namespace Morvex::ImageMesh
