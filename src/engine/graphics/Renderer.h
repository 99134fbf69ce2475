#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// For behaviours beside a renderer: Camera::current() is about to draw it. May render other cameras.
class IWillRenderObject {
public:
    virtual void OnWillRenderObject() = 0;

protected:
    ~IWillRenderObject() = default;
};

/// The base of the components that cameras draw. An override of OnEnable, OnDisable or OnDestroy calls this one's.
class Renderer : public Behaviour {
public:
    static void Describe(Fields<Renderer>& fields);

    /// In the world. A camera passes over a renderer whose bounds it does not see.
    virtual Bounds bounds() const = 0;
    /// Adds its draws, usually through AddMesh. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;
    /// Whether a camera drew it in this frame or the last.
    bool isVisible() const;

    const std::vector<Ref<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    Ref<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
    void SetSharedMaterial(const Ref<Material>& material);
    /// These first replace shared materials by copies, which go with the renderer unless something else holds them.
    Ref<Material> material();
    const std::vector<Ref<Material>>& materials();

    /// Blocks are copied in and out. One for a single material (index 0 and up) goes before the renderer's own.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = -1);
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex = -1) const;
    bool HasPropertyBlock() const;
    /// The renderer's own block, to change in place.
    MaterialPropertyBlock& propertyBlock() { return _block; }

    std::string_view sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    int sortingLayerID = 0;
    int sortingOrder = 0;
    /// Without it, cameras that draw shadow maps pass over this renderer.
    bool castShadows = true;
    bool receiveShadows = true;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Draws sub-mesh n with material n; further materials draw the last sub-mesh again.
    void AddMesh(DrawList& list, Mesh& mesh, const Matrix4x4& matrix, std::span<const Matrix4x4> bones = {});
    /// A call with this renderer's blocks and settings, for a class that does not use AddMesh.
    DrawCall CallFor(size_t materialIndex) const;
    DrawOrder order() const;

private:
    friend class RenderLoop;

    void MakeOwn(Ref<Material>& material);
    void ReleaseUnusedCopies();

    std::vector<Ref<Material>> _materials;
    std::vector<Ref<Material>> _copies;
    MaterialPropertyBlock _block;
    std::vector<MaterialPropertyBlock> _materialBlocks;
    size_t _listIndex = 0;
    int64_t _lastDrawnFrame = -2;
};

}  // namespace Morvex
