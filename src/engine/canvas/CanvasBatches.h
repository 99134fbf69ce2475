#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/PropertySheet.h"

namespace Morvex {

/// The graphics of one canvas merged into one mesh in the root canvas's space, with a sub-mesh for each draw.
///
/// A graphic joins an earlier batch of the same material, texture and clip unless it overlaps something in between.
class CanvasBatches {
public:
    /// Each frame: Begin, Add for each graphic from the back to the front, End.
    void Begin();
    void Add(const Graphic& graphic, Material& material, Color tint, const std::optional<Rect>& clip);
    /// Does nothing when the graphics are as they were in the last frame.
    void End(const Transform& root);
    /// Destroys the mesh.
    void Release();

    int count() const { return _count; }
    DrawCall CallFor(int batch, const Transform& root) const;

private:
    /// What graphics must share to be drawn together. Instance ids tell objects apart even where an address is reused.
    struct Look {
        bool operator==(const Look&) const = default;

        int materialId = 0, textureId = 0;
        Rect clip;
    };

    /// Its pointers are followed only in the frame that added it.
    struct Item {
        bool operator==(const Item&) const = default;

        const Graphic* graphic;
        Material* material;
        Texture* texture;
        Look look;
        int graphicId;
        uint32_t meshVersion, worldVersion;
        Color tint;
    };

    struct Batch {
        Look look;
        Ref<Material> material;
        PropertySheet properties;
        std::vector<int> indices;
        std::vector<Rect> areas;  // of its graphics
        Rect bounds;              // around those
    };

    void Append(const Item& item, const Matrix4x4& toRoot);
    Batch& BatchFor(const Item& item, const Rect& area);
    void Upload();

    std::vector<Item> _items, _lastItems;
    std::vector<Batch> _batches;  // those beyond the count are kept for their storage
    int _count = 0;
    int _rootId = 0;
    std::vector<Vector3> _positions;
    std::vector<Color32> _colors;
    std::vector<Vector4> _uv0, _uv1;
    Ref<Mesh> _mesh;
};

}  // namespace Morvex
