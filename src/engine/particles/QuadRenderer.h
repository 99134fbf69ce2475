#pragma once

#include <array>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Morvex {

/// The base of the renderers that make quads in the world anew for each camera. Without a material they draw with the
/// shared one of "Morvex/Sprite".
class QuadRenderer : public Renderer {
public:
    void Submit(DrawList& list) final;

protected:
    struct Corner {
        Vector3 position;
        Vector2 uv;
        Color color;
    };

    void AddQuad(const std::array<Corner, 4>& corners);
    void OnDestroy() override;

private:
    virtual void AddQuads(const Camera& camera) = 0;

    Ref<Mesh> _mesh;
    std::vector<Vector3> _positions;
    std::vector<Vector2> _uvs;
    std::vector<Color32> _colors;
    std::vector<int> _indices;
};

}  // namespace Morvex
