/*
 * Packs the pictures of one folder into pages and records where each one lies. PackAtlas reads
 * each picture into a Tile, sorts the tiles by height and fills pages until none is left: Place
 * sets the positions within an edge, DrawPage copies the pixels, and the tile's record gets its
 * page and rectangle. Place has to run before DrawPage, which relies on the positions it left.
 */
#include "pack/AtlasPacker.h"

#include <algorithm>

#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr int kMaxPageEdge = 4096;
/// Around each picture its edge pixels are repeated, so that filtering does not mix in a neighbour.
constexpr int kMargin = 2;
constexpr char kPageSettings[] = R"({"mipmaps": false, "wrapMode": 1})";

struct Tile {
    int width() const { return picture.width + 2 * kMargin; }
    int height() const { return picture.height + 2 * kMargin; }

    std::string name;
    Picture picture;
    Json record;
    int x = 0, y = 0;
};

Tile ReadTile(const std::string& path, const FileSet& files) {
    // The name drops folder and extension, so pictures of the same name in two folders clash in
    // PackAtlas.
    Tile tile{Path::GetFileNameWithoutExtension(path), Picture::Decode(files.at(path))};
    // A single tile must fit an empty page, or PackAtlas would place none and never end.
    if (std::max(tile.width(), tile.height()) > kMaxPageEdge) throw Error("is too large for an atlas");
    if (files.contains(path + ".import")) tile.record = Json::Parse(Strings::Decode(files.at(path + ".import")));
    return tile;
}

/// Lays tiles in rows from the bottom left of a square, and tells how many fit.
size_t Place(std::span<Tile> tiles, int edge) {
    int x = 0, y = 0, rowHeight = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        Tile& tile = tiles[i];
        if (x + tile.width() > edge) {
            x = 0;
            y += std::exchange(rowHeight, 0);
        }
        if (tile.width() > edge || y + tile.height() > edge) return i;
        tile.x = x;
        tile.y = y;
        x += tile.width();
        rowHeight = std::max(rowHeight, tile.height());
    }
    return tiles.size();
}

Picture DrawPage(std::span<const Tile> tiles, int width) {
    int height = 0;
    for (const Tile& tile : tiles) height = std::max(height, tile.y + tile.height());
    Picture page(width, height);
    for (const Tile& tile : tiles) {
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                // Coordinates in the margin are held to the nearest edge pixel: for a picture 10
                // wide, x = 1 reads column 0 and x = 13 reads column 9.
                page.at(tile.x + x, tile.y + y) = tile.picture.at(std::clamp(x - kMargin, 0, tile.picture.width - 1),
                                                                  std::clamp(y - kMargin, 0, tile.picture.height - 1));
            }
        }
    }
    return page;
}

}  // namespace

FileSet PackAtlas(const std::string& name, const FileSet& files) {
    std::vector<Tile> tiles;
    for (const auto& [path, content] : files) {
        if (!path.ends_with(".import")) Detail::ReadAt(path, [&] { tiles.push_back(ReadTile(path, files)); });
    }
    // Tiles of like height share a row and waste less of it; equal ones keep the order of their
    // paths.
    std::ranges::stable_sort(tiles, std::greater(), &Tile::height);

    FileSet packed;
    Json sprites = Json::Object();
    int pageCount = 0;
    for (std::span<Tile> rest = tiles; !rest.empty();) {
        // The edge doubles until everything fits: two tiles of 64 by 64 need 128, as the second
        // overflows 64.
        int edge = 16;
        while (edge < kMaxPageEdge && Place(rest, edge) < rest.size()) edge *= 2;
        // Placed again because the loop stops at the largest edge without trying it, so the
        // positions would still be those of a smaller one.
        const std::span<Tile> placed = rest.first(Place(rest, edge));
        rest = rest.subspan(placed.size());

        const std::string page = fmt::format("{}.page{}.png", name, pageCount++);
        packed[page] = DrawPage(placed, edge).EncodePng();
        packed[page + ".import"] = ToBytes(kPageSettings);
        for (Tile& tile : placed) {
            if (sprites.Contains(tile.name)) throw Error("two pictures are called \"{}\"", tile.name);
            tile.record.Set("texture", page);
            // The rectangle leaves out the margin, and other fields from the ".import" file stay
            // in the record.
            tile.record.Set("rect",
                            Json::Array({tile.x + kMargin, tile.y + kMargin, tile.picture.width, tile.picture.height}));
            sprites.Set(tile.name, std::move(tile.record));
        }
    }
    packed[name + ".atlas.json"] = ToBytes(sprites.Dump());
    return packed;
}

}  // namespace Tavlo
