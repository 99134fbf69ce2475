/*
 * Gives renderers their materials, property blocks and draw calls. Enabling and disabling enters a
 * renderer in the RenderLoop and takes it out, and the loop notes the frame in which it last
 * submitted draws. Shared materials are used as they are until material() or materials() is
 * called, which puts private copies in their slots. CallFor joins material, blocks and settings
 * into one call, and AddMesh makes such a call for each material.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderLoop.h"
#include "engine/graphics/SharedAssets.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("materials", &Renderer::_materials);
    fields.Add("sortingLayerID", &Renderer::sortingLayerID);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
    fields.Add("castShadows", &Renderer::castShadows);
    fields.Add("receiveShadows", &Renderer::receiveShadows);
    fields.Add("lightmapIndex", &Renderer::lightmapIndex);
    fields.Add("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

void Renderer::OnEnable() { Service<RenderLoop>().Add(*this); }
void Renderer::OnDisable() { Service<RenderLoop>().Remove(*this); }
// Emptying the slots first lets go of the private copies, so that they can be released too.
void Renderer::OnDestroy() { SetSharedMaterials({}); }

// Drawn in frame 10, it counts as visible in frames 10 and 11 but not in 12. The initial -2 keeps
// a renderer that was never drawn from counting as visible in frame 0.
bool Renderer::isVisible() const { return isActiveAndEnabled() && Time::frameCount() - _lastDrawnFrame <= 1; }

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
    // Comes after the slots have changed, since a copy that is still in a slot is in use.
    ReleaseUnusedCopies();
}

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (_materials.empty()) _materials.emplace_back();
    _materials[0] = material;
    ReleaseUnusedCopies();
}

Ref<Material> Renderer::material() {
    if (!_materials.empty()) MakeOwn(_materials[0]);
    return sharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::materials() {
    for (Ref<Material>& material : _materials) MakeOwn(material);
    return _materials;
}

void Renderer::MakeOwn(Ref<Material>& material) {
    // A material that is already this renderer's copy stays, so repeated calls give the same
    // object. Two slots with the same shared material get a copy each, because the second still
    // holds the original.
    if (!material || std::ranges::count(_copies, material) > 0) return;
    material = _copies.emplace_back(material->Clone());
    material->SetName(material->name() + " (Instance)");
}

void Renderer::ReleaseUnusedCopies() {
    for (Ref<Material>& copy : _copies) ReleaseIfUnshared(copy);
    // Copies that are still held elsewhere stay listed and are tried again at the next change of
    // materials.
    std::erase(_copies, nullptr);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) {
        _block = block;
        return;
    }
    // Index 0 is allowed even without materials. With three materials 0 to 2 pass and 3 throws.
    if (materialIndex >= std::max<int>(1, _materials.size()))
        throw Error("The renderer has no material {}", materialIndex);
    // Fills up with empty blocks, so setting index 2 first also creates empty ones for 0 and 1.
    if (materialIndex >= std::ssize(_materialBlocks)) _materialBlocks.resize(materialIndex + 1);
    _materialBlocks[materialIndex] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    // An index without a block clears the caller's block instead of throwing as the setter does. A
    // negative index is never caught here and reads the renderer's own block.
    if (materialIndex >= std::ssize(_materialBlocks)) return block.Clear();
    block = materialIndex < 0 ? _block : _materialBlocks[materialIndex];
}

bool Renderer::HasPropertyBlock() const {
    return !_block.isEmpty() || !std::ranges::all_of(_materialBlocks, &PropertySheet::isEmpty);
}

std::string_view Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayer::NameToID(name); }

// The call points at the blocks instead of copying them, so they must stay in place and unchanged
// while it is in use. The mesh is left for the caller to fill in.
DrawCall Renderer::CallFor(size_t materialIndex) const {
    return {.material = materialIndex < _materials.size() ? _materials[materialIndex].get() : nullptr,
            .properties = materialIndex < _materialBlocks.size() ? &_materialBlocks[materialIndex] : nullptr,
            .moreProperties = &_block,
            .renderer = this,
            .layer = gameObject()->layer(),
            .receiveShadows = receiveShadows};
}

DrawOrder Renderer::order() const { return {sortingLayerID, sortingOrder, bounds().center}; }

void Renderer::AddMesh(DrawList& list, Mesh& mesh, const Matrix4x4& matrix, std::span<const Matrix4x4> bones) {
    const DrawOrder place = order();
    for (size_t index = 0; index < _materials.size(); ++index) {
        DrawCall call = CallFor(index);
        call.mesh = &mesh;
        // With two sub-meshes and three materials the calls draw sub-meshes 0, 1 and 1. Without
        // materials the loop adds nothing.
        call.subMesh = std::min(static_cast<int>(index), mesh.subMeshCount() - 1);
        call.matrix = matrix;
        call.bones = bones;
        list.Add(call, place);
    }
}

}  // namespace Morvex
