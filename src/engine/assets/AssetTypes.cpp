/*
 * Fills the shared AssetImporters with the functions that turn files into assets, by suffix, and
 * with assets that come from code instead of a file. An importer belongs to the first half of a
 * BundleEntry's work and returns the step that later makes the objects, as ImportTemplate does.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/BundleFiles.h"
#include "engine/assets/GraphicsImporters.h"
#include "engine/assets/ModelImporter.h"
#include "engine/assets/RecordImporter.h"
#include "engine/assets/SceneRequest.h"
#include "engine/base/Service.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Terrain.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Hierarchy.h"

namespace Morvex {
namespace {

ImportStep ImportTemplate(ImportSource& source) {
    // The step takes the record with it, because the source is gone by the time it runs.
    return [record = std::move(source.record)](ImportContext& context) -> Ref<Object> {
        return LoadHierarchy(record, context.references());
    };
}

void AddBuiltIn(const std::string& name, Callback<Ref<Asset>()> get) {
    // Outlives this call, so it holds copies of both. "Cube" gets the address "builtin:Cube".
    Service<AssetImporters>().AddBuiltIn(name, [name, get]() -> Ref<Object> {
        const Ref<Asset> asset = get();
        asset->SetAddress("builtin:" + name);
        return asset;
    });
}

}  // namespace

void RegisterAssetTypes() {
    BundleFiles::RemoveOldCopies();
    AssetImporters& importers = Service<AssetImporters>();
    importers.Add(".json", ImportTemplate);
    // The suffixes overlap: "hall.scene.json" ends with ".json" too, so the more specific one has
    // to win for a scene to get here.
    importers.Add(".scene.json", ImportScene);
    for (const char* suffix : {".png", ".jpg", ".jpeg"}) importers.Add(suffix, ImportPicture);
    importers.Add(".atlas.json", ImportAtlas);
    importers.Add(".cubemap", ImportCubemap);
    importers.Add(".shader", ImportShader);
    importers.Add(".variants.json", ImportShaderVariants);
    importers.Add(".material.json", ImportMaterial);
    importers.Add(".terrain.json", ImportRecord<TerrainData>);
    // One importer can serve both, since GltfFile tells the two forms apart by their first bytes
    // and not by the suffix.
    for (const char* suffix : {".gltf", ".glb"}) importers.Add(suffix, ImportModel);

    using enum PrimitiveType;
    const std::pair<const char*, PrimitiveType> primitives[] = {{"Sphere", Sphere},     {"Capsule", Capsule},
                                                                {"Cylinder", Cylinder}, {"Cube", Cube},
                                                                {"Plane", Plane},       {"Quad", Quad}};
    // Captures the type by value, as the table is gone when the mesh is asked for.
    for (const auto& [name, type] : primitives) AddBuiltIn(name, [type] { return Mesh::Primitive(type); });
    AddBuiltIn("DefaultMaterial", [] { return Material::Shared("Morvex/Lit"); });
    AddBuiltIn("White", &Texture2D::whiteTexture);
    AddBuiltIn("Black", &Texture2D::blackTexture);
    AddBuiltIn("Clear", &Texture2D::clearTexture);
}

}  // namespace Morvex
