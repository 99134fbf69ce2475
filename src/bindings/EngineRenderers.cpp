/*
 * Registers meshes, renderers, draw calls and sorting layers with Lua, pairing each script name
 * with a C++ member or a small adapter. BindEngineRenderers is the way in: it registers Renderer
 * and its two subclasses, then passes the same engine module to BindMesh and BindGraphics. The
 * adapters are lambdas used where a script's arguments do not fit the C++ signature, such as an
 * optional property block or colours held as Color.
 */
#include "bindings/Binding.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tavlo {
namespace {

using OptionalBlock = std::shared_ptr<MaterialPropertyBlock>;

void BindMesh(const Lua::Module& engine) {
    using enum PrimitiveType;
    engine.Enum<PrimitiveType>("PrimitiveType", {{"Sphere", Sphere},
                                                 {"Capsule", Capsule},
                                                 {"Cylinder", Cylinder},
                                                 {"Cube", Cube},
                                                 {"Plane", Plane},
                                                 {"Quad", Quad}});
    // Adds a static to GameObject, whose other members BindObjects registers. Default arguments
    // are not part of a function pointer's type, so Defaults has to restate them for scripts; they
    // fill the trailing parameters.
    engine.Extend<GameObject>().Static("CreatePrimitive", &CreatePrimitive, Defaults(nullptr));

    // The uv property covers channel 0 only. Reading colors builds a new vector, so a script that
    // edits the list must assign it back to change the mesh.
    engine.Class<Mesh, Object>("Mesh")
        .Constructor<>()
        .Property("vertexCount", &Mesh::vertexCount)
        .Property("vertices", &Mesh::vertices, &Mesh::SetVertices)
        .Property("normals", &Mesh::normals, &Mesh::SetNormals)
        .Property(
            "uv", [](Mesh& self) { return self.uv(); },
            [](Mesh& self, const std::vector<Vector2>& uv) { self.SetUVs(0, uv); })
        .Property(
            "colors", [](Mesh& self) { return std::vector<Color>(self.colors32().begin(), self.colors32().end()); },
            [](Mesh& self, const std::vector<Color>& colors) {
                self.SetColors(std::vector<Color32>(colors.begin(), colors.end()));
            })
        .Property("triangles", &Mesh::triangles,
                  [](Mesh& self, std::span<const int> indices) {
                      // Assigning triangles makes the mesh a single submesh: one that had three
                      // reports a subMeshCount of 1 afterwards. To fill one submesh among several,
                      // scripts use the SetTriangles method, whose index defaults to 0.
                      self.SetTriangles(indices);
                      self.SetSubMeshCount(1);
                  })
        .Property("subMeshCount", &Mesh::subMeshCount, &Mesh::SetSubMeshCount)
        .Property("bounds", &Mesh::bounds, &Mesh::SetBounds)
        .Method("GetTriangles", &Mesh::GetTriangles)
        .Method("SetTriangles", &Mesh::SetTriangles, Defaults(0))
        .Method("RecalculateBounds", &Mesh::RecalculateBounds)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals)
        .Method("Clear", &Mesh::Clear);
    // Both properties write through SetSharedMesh; only their getters differ.
    engine.Class<MeshFilter, Component>("MeshFilter")
        .Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh)
        .Property("mesh", &MeshFilter::mesh, &MeshFilter::SetSharedMesh);
}

// The draw adapters take the block and layer as two trailing arguments and pack them into the
// options that Graphics expects. Leaving both out gives {nullptr, 0}, because get() on an empty
// shared pointer is null. Graphics receives a raw pointer, and the caller's shared pointer keeps
// the block alive during the call.
void BindGraphics(const Lua::Module& engine) {
    engine.Table("Graphics")
        .Static("Blit", &Graphics::Blit, Defaults(nullptr, -1))
        .Static("Clear", &Graphics::Clear, Defaults(Colors::kClear))
        .Static(
            "DrawMesh",
            [](Mesh& mesh, int subMesh, Material& material, const Matrix4x4& matrix, const OptionalBlock& block,
               int layer) { Graphics::DrawMesh(mesh, subMesh, material, matrix, {block.get(), layer}); },
            Defaults(nullptr, 0))
        .Static(
            "DrawMeshInstanced",
            [](Mesh& mesh, int subMesh, Material& material, std::span<const Matrix4x4> matrices,
               const OptionalBlock& block,
               int layer) { Graphics::DrawMeshInstanced(mesh, subMesh, material, matrices, {block.get(), layer}); },
            Defaults(nullptr, 0))
        .StaticProperty("drawCallCount", [] { return Gpu::work().drawCalls; });
    engine.Table("SortingLayer")
        .StaticProperty("names", &SortingLayer::names)
        .Static("NameToID", &SortingLayer::NameToID)
        .Static("IDToName", &SortingLayer::IDToName);
}

}  // namespace

void BindEngineRenderers(const Modules& modules) {
    const Lua::Module& engine = modules.engine;
    // As with MeshFilter, the shared and unshared material properties have different getters but
    // the same setter. Entries bound with Field are data members, so writing them runs no setter.
    engine.Class<Renderer, Behaviour>("Renderer")
        .Property("bounds", &Renderer::bounds)
        .Property("isVisible", &Renderer::isVisible)
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
        .Property("material", &Renderer::material, &Renderer::SetSharedMaterial)
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Property("materials", &Renderer::materials, &Renderer::SetSharedMaterials)
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
        .Field("sortingLayerID", &Renderer::sortingLayerID)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Method("HasPropertyBlock", &Renderer::HasPropertyBlock)
        .Method("GetPropertyBlock", &Renderer::GetPropertyBlock, Defaults(-1))
        .Method(
            "SetPropertyBlock",
            [](Renderer& self, const OptionalBlock& block, int materialIndex) {
                // A null block is replaced by an empty one, since the setter is given a value and
                // not a pointer. A block that is present is copied here, so the renderer is not
                // handed the script's own object.
                self.SetPropertyBlock(block ? *block : MaterialPropertyBlock(), materialIndex);
            },
            Defaults(-1));
    engine.Class<MeshRenderer, Renderer>("MeshRenderer");
    engine.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    BindMesh(engine);
    BindGraphics(engine);
}

}  // namespace Tavlo
