#pragma once

#include "engine/base/Color.h"
#include "text/hud/HudLayout.h"

namespace Morvex {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Morvex

namespace Tavlo {

/// Each value is a renderer's sorting order.
enum class HudMeshRenderOrder {
    PreBackImage = -1,
    BackImage,
    NormalImage,
    Text,
    FrontText,
    FrontImage,
    CoverImage,
    OverlayImage
};

/// The base of the elements that draw a mesh of their own, on the sorting layer "Cover".
class HudMeshBase : public HudLayoutElement {
public:
    static void Describe(Morvex::Fields<HudMeshBase>& fields);

    Morvex::Color color() const { return _color; }
    void SetColor(Morvex::Color color) { SetProperty(_color, color); }
    HudMeshRenderOrder renderOrder() const { return _renderOrder; }
    void SetRenderOrder(HudMeshRenderOrder order);

    Morvex::Ref<Morvex::MeshFilter> meshFilter() const;
    Morvex::Ref<Morvex::MeshRenderer> meshRenderer() const;
    const Morvex::Ref<Morvex::Mesh>& mesh();

    void UpdateGraphics() override { DoGenerateMesh(); }
    void UpdateRendererSortOrder();
    virtual void DoGenerateMesh() {}

protected:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnCreate() override;
    void OnDestroy() override;

    template <class T>
    void SetProperty(T& field, const T& value) {
        graphicsDirty |= field != value;
        field = value;
    }

    /// A mesh is made by these three, in their order. The first also empties the bounds.
    void BeginMesh();
    void AddQuad(const Morvex::Rect& area, const Morvex::Rect& uv, Morvex::Color32 color);
    void EndMesh(Morvex::Vector2 shift = {});

private:
    HudMeshRenderOrder _renderOrder = HudMeshRenderOrder::NormalImage;
    Morvex::Color _color = Morvex::Colors::kWhite;

    Morvex::Ref<Morvex::Mesh> _mesh;
    std::vector<Morvex::Vector3> _verts;
    std::vector<Morvex::Vector2> _uvs;
    std::vector<int> _indices;
    std::vector<Morvex::Color32> _colors;
};

}  // namespace Tavlo
