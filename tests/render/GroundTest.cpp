/*
 * Runs the ground components for a few frames and judges them by what reaches the GPU: pixel
 * colours, draw and instance counts, or published shader globals. The fixture owns the camera that
 * the colour checks look through, and its helpers build a grass patch, an upright quad and
 * materials from the two small shaders. Tests change a component between frames and measure again,
 * so the order of statements matters. The last test compares object and GPU resource counts after
 * a short and a long run of switching on and off.
 */
#include "engine/base/Json.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "render/ground/QmrGrasses.h"
#include "render/ground/QmrRolePainter.h"
#include "render/ground/QmrScenePainter.h"
#include "render/ground/TerrainDetailManager.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Tavlo;

// Puts BladeValue() into green and keeps red and blue at zero, so a blade can be read from one
// channel of a pixel.
constexpr char kBladeShader[] = R"(@shader Test/Blade
#include "grass.glsl"
varying float v_value;
@pass
@vertex
void main() { v_value = BladeValue(); gl_Position = WorldToClip(BladePosition()); }
@fragment
void main() { o_color = vec4(0.0, v_value, 0.0, 1.0); })";

// Starts from white and lays ground paint, then role paint, on top. The ground lookup squeezes the
// second UV set into the middle of the texture: 0 becomes 0.25 and 1 becomes 0.75, the same
// mapping that the wall test sets as lightmapScaleOffset.
constexpr char kPaintedShader[] = R"(@shader Test/Painted
#include "surface.glsl"
#include "decals.glsl"
@pass
@vertex
void main() { PassSurface(); }
@fragment
void main() { o_color = vec4(Painted(Painted(vec3(1.0), GroundPaint(v_uv1 * 0.5 + 0.25)), RolePaint(v_uv)), 1.0); })";

class Ground : public PixelTest {
protected:
    static Ref<Material> MaterialOf(const char* shader) { return Create<Material>(Shader::FromText(shader, "test")); }

    /// From y = 0 to 1, facing the camera, with both sets of texture coordinates.
    static Ref<Mesh> UprightQuad() {
        const Ref<Mesh> mesh = Mesh::Primitive(PrimitiveType::Quad)->Clone();
        std::vector<Vector3> vertices = mesh->vertices();
        for (Vector3& vertex : vertices) vertex.y += 0.5f;
        mesh->SetVertices(vertices);
        // Ground paint is looked up through the second UV set, so the quad needs a copy of its
        // first set there.
        mesh->SetUVs(1, mesh->uv());
        return mesh;
    }

    static Ref<QmrGrasses> SpawnGrass(const std::vector<Matrix4x4>& blades) {
        const auto grass = Spawn<QmrGrasses>();
        grass->data = Create<QmrGrassesData>();
        grass->data->tree = QmrOcTree::Build(blades);
        grass->grassPrefab = SpawnShape(PrimitiveType::Quad, MaterialOf(kBladeShader));
        grass->grassPrefab->GetComponent<MeshFilter>()->SetSharedMesh(UprightQuad());
        // The prefab lends its mesh and material; drawn itself, it would add to CountWork() and to
        // the pixels.
        grass->grassPrefab->SetEnabled(false);
        grass->windPower = 0;
        return grass;
    }

    /// The draws and the instances of the next frame.
    std::pair<int, int> CountWork() {
        // The counters keep running, so one frame's share is the difference around Step().
        const Gpu::Work before = Gpu::work();
        Step();
        return {Gpu::work().drawCalls - before.drawCalls, Gpu::work().instances - before.instances};
    }

    Color32 ColorAt(Vector3 point) { return PixelAt(DrawFrame(), *_camera, point); }

    Ref<Camera> _camera = SpawnCamera();
};

TEST_F(Ground, GrassInReachIsDrawnInBatches) {
    // All in one node, which is far more than the first gathering has room for.
    std::vector blades(2047, Math::TRS({}, {}, Vector3(0.1f)));
    blades.push_back(Math::TRS({0, 0, 60}, {}, Vector3(1)));
    blades.push_back(Math::TRS({20, 0, 0}, {}, Vector3(1)));
    const auto grass = SpawnGrass(blades);
    // Three draws for 2047 blades, and still three for 2048 below, put the batch size under 1024,
    // since two batches of 1024 would hold 2048.
    EXPECT_EQ(CountWork(), std::pair(3, 2047));
    // The longer reach brings in the blade at z = 60. The one at x = 20 stays out both times, so
    // the count grows by one and not by two.
    grass->farClipPlane = 90;
    EXPECT_EQ(CountWork(), std::pair(3, 2048));
    EXPECT_NE(_camera->farClipPlane, 90);
}

TEST_F(Ground, GrassBendsAwayFromARoleAndWithTheWind) {
    const auto grass = SpawnGrass({Math::TRS({}, {}, {0.2f, 0.9f, 0.2f})});
    EXPECT_GE(ColorAt({0, 0.8f, 0}).g, 127);

    const auto role = Spawn<QmrGrassCollider>();
    // The role stands left of the blade, so the tip swings from (0, 0.8) to the right and down, to
    // about (0.62, 0.25).
    role->transform()->SetPosition({-0.2f, 0, 0});
    EXPECT_EQ(ColorAt({0, 0.8f, 0}).g, 0);
    EXPECT_GE(ColorAt({0.62f, 0.25f, 0}).g, 127);

    // Sending the role far off leaves the wind as the cause of bending. With windSpeed at zero and
    // customData set by hand, the lean does not hang on when the frame is drawn, and a direction
    // of 270 tips the blade towards negative x.
    role->transform()->SetPosition({-5, 0, 0});
    grass->windDirect = 270;
    grass->windPower = 1;
    grass->windSpeed = 0;
    grass->data->tree.root->objs.at(0).customData = 0.5f;
    EXPECT_GE(ColorAt({-0.57f, 0.36f, 0}).g, 126);
}

TEST_F(Ground, TheMostImportantRolesArePublishedNearestFirst) {
    QmrGrassCollider::target() = GameObject::New()->transform();
    // Spawned farthest first, so creation order cannot pass for nearest first. Twelve roles
    // compete for ten places: the one at 11 leads through its importance, 1 to 9 follow by
    // distance from the target at the origin, and 10 and 12 drop out.
    for (int x = 12; x > 0; --x) {
        const auto role = Spawn<QmrGrassCollider>();
        role->transform()->SetPosition({x, 0, 0});
        if (x == 11) role->important = 200;
    }
    Step();
    std::vector<float> places;
    for (const Vector4 sphere : Shader::globals().GetVectorArray("_RolesPosition")) places.push_back(sphere.x);
    EXPECT_THAT(places, ElementsAre(11, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(Shader::globals().GetFloat("_RoleCount"), 10);
}

TEST_F(Ground, DetailsComeAndGoWithTheCamera) {
    const Ref<Material> material = UnlitMaterial(Colors::kGreen);
    TerrainDetailLayer layer(material, 15, 4);
    for (int i = 0; i < 1024; ++i) layer.AddDetail({0, 0, 1}, 0.2f);
    layer.AddDetail({0, 0, 30}, 0.2f);
    const auto original = LoadHierarchy(Json::Object())->AddComponent<TerrainDetailManager>();
    original->AddLayer(std::move(layer));
    original->Flush();
    original->lightmapIndex = 0;
    // A single lightmap makes index 0 valid, which brings LIGHTMAP_ON. The 7 set later points past
    // the end of this list, and the keyword goes away.
    RenderSettings::current().lightmaps = {{.lightmapColor = Texture2D::whiteTexture()}};

    const auto loader = LoadHierarchy(Json::Object())->AddComponent<TerrainDetailManagerLoader>();
    loader->DetailManager = original->gameObject();
    loader->transform()->SetPosition({0.5f, 0, 0});
    // The lookup runs before the next Step(), so the loader has to create its manager as a child
    // during Instantiate().
    const auto manager = Instantiate(*loader->gameObject())->GetComponentInChildren<TerrainDetailManager>();
    Step(3);
    // 1024 instances and not 2048 show that the original draws nothing itself. The detail at z =
    // 30 is not counted until the camera moves.
    EXPECT_EQ(CountWork(), std::pair(2, 1024));
    EXPECT_TRUE(SameColor(ColorAt({0.5f, 0.1f, 0}), Colors::kGreen));
    EXPECT_THAT(material->shaderKeywords(), ElementsAre("LIGHTMAP_ON"));

    _camera->transform()->SetPosition({0, 0, 20});
    Step(3);
    EXPECT_EQ(CountWork(), std::pair(1, 1));
    manager->SetEnabled(false);
    EXPECT_EQ(CountWork(), std::pair(0, 0));
    manager->lightmapIndex = 7;
    manager->SetEnabled(true);
    Step(3);
    EXPECT_EQ(CountWork(), std::pair(1, 1));
    EXPECT_THAT(material->shaderKeywords(), IsEmpty());
}

TEST_F(Ground, SmoothingLowersTheTerrainsPeak) {
    const auto terrain = Spawn<Terrain>();
    terrain->terrainData = Create<TerrainData>();
    terrain->terrainData->SetHeights({1, 0, 0, 0});
    const auto tool = terrain->gameObject()->AddComponent<CustomTerrain>();
    tool->smoothAmount = 1;
    tool->Smooth();
    using testing::FloatEq;
    // The values fit a sum of the four cells plus the cell itself once more, divided by five and
    // written back in place, so later cells read earlier results: (1 + 1) / 5 = 0.4, then the
    // third 0.4 / 5 = 0.08, the second (0.4 + 0.08) / 5 = 0.096, and the last (0.4 + 0.08 + 0.096)
    // / 5 = 0.1152.
    EXPECT_THAT(terrain->terrainData->GetHeights(),
                ElementsAre(FloatEq(0.4f), FloatEq(0.096f), FloatEq(0.08f), FloatEq(0.1152f)));
    EXPECT_FLOAT_EQ(terrain->bounds().max().y, 4);
}

TEST_F(Ground, PaintStaysWhereTheRayHitAndFlowsForAMoment) {
    // Scaled by 2 and lowered by 1, the quad covers -1 to 1 in both x and y.
    const auto wall = SpawnShape(PrimitiveType::Quad, MaterialOf(kPaintedShader), {0, -1, 0}, Vector3(2));
    wall->GetComponent<MeshFilter>()->SetSharedMesh(UprightQuad());
    wall->gameObject()->AddComponent<MeshCollider>()->SetSharedMesh(UprightQuad());
    // Must agree with the mapping in kPaintedShader, or paint lands where the wall does not look.
    // The hit at (0.5, 0.4) has UV (0.75, 0.7), which becomes (0.625, 0.6) in the paint texture.
    wall->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0.25f};
    const auto driver = Spawn<RayCastPaint>();
    driver->size = 0.4f;
    Step(2);
    driver->Paint({{0.5f, 0.4f, -5}});
    EXPECT_TRUE(SameColor(ColorAt({0.5f, 0.4f, 0}), Colors::kRed));
    // The two white points mirror the hit in y and in x, so a flipped axis would show.
    EXPECT_TRUE(SameColor(ColorAt({0.5f, -0.4f, 0}), Colors::kWhite));
    EXPECT_TRUE(SameColor(ColorAt({-0.5f, 0.4f, 0}), Colors::kWhite));

    const auto wetPixels = [] {
        const Picture heights = Graphics::ReadBack(Shader::globals().GetTexture("QmrDecalHeightTexture"));
        return std::ssize(heights.pixels) - CountPixels(heights, Colors::kClear);
    };
    Step(1, 0.1);
    EXPECT_GT(wetPixels(), 52 * 52);  // more than the stamp itself covers
    // After eight steps of 0.1 the height texture is clear again, yet the colour on the wall
    // stays.
    Step(7, 0.1);
    EXPECT_EQ(wetPixels(), 0);
    EXPECT_TRUE(SameColor(ColorAt({0.5f, 0.4f, 0}), Colors::kRed));
    QmrScenePainter::Instance()->SetEnabled(false);
    EXPECT_TRUE(SameColor(ColorAt({0.5f, 0.4f, 0}), Colors::kWhite));
}

TEST_F(Ground, PaintRunsDownACharacter) {
    const auto body = Spawn<SkinnedMeshRenderer>(Spawn<QmrRolePainter>()->transform());
    const Ref<Material> skin = MaterialOf(kPaintedShader);
    body->SetSharedMesh(UprightQuad());
    body->SetSharedMaterial(skin);
    body->gameObject()->SetLayer(10);
    // A unit box centred at 0.5 matches the quad's span from 0 to 1, so the ray strikes where the
    // skin is drawn.
    body->gameObject()->AddComponent<BoxCollider>()->SetCenter({0, 0.5f, 0});
    const auto driver = Spawn<RayCastPaint>();
    driver->size = 0.2f;
    Step(2);
    driver->Paint({{0.2f, 0.8f, -5}});
    EXPECT_TRUE(SameColor(ColorAt({0.2f, 0.8f, 0}), Colors::kRed));
    EXPECT_TRUE(SameColor(ColorAt({0.2f, 0.6f, 0}), Colors::kWhite));
    // In forty frames the paint runs at least 0.3 down from the hit at 0.8, but not 0.42: y = 0.5
    // is red and y = 0.38 still white.
    Step(40);
    EXPECT_TRUE(SameColor(ColorAt({0.2f, 0.5f, 0}), Colors::kRed));
    EXPECT_TRUE(SameColor(ColorAt({0.2f, 0.38f, 0}), Colors::kWhite));
    // Painting has to leave the renderer with the material and layer it came with.
    EXPECT_EQ(body->sharedMaterial(), skin);
    EXPECT_EQ(body->gameObject()->layer(), 10);
}

TEST_F(Ground, SwitchingAndDestroyingLeavesNothingBehind) {
    const Ref<GameObject> original = LoadHierarchy(Json::Parse(R"({"components": {
        "QmrGrasses": {}, "QmrGrassCollider": {}, "SwitchShader": {}, "DemoLightCtrl": {}, "MoveRole": {},
        "TerrainDetailManager": {"_layers": [{"_patches": [{"_patchSize": 4, "_details": [{"_pos": [0, 0, 1]}]}]}]},
        "TerrainDetailManagerLoader": {}, "CustomTerrain": {}, "QmrScenePainter": {}, "QmrRolePainter": {},
        "SkinnedMeshRenderer": {}, "RayCastPaint": {}, "Painter": {}, "qmr_grass.FPS": {}}})"));
    const auto grass = SpawnGrass({Matrix4x4(1)});
    const auto wall = SpawnShape(PrimitiveType::Quad, MaterialOf(kPaintedShader));
    original->GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(UprightQuad());
    original->GetComponent<SkinnedMeshRenderer>()->SetSharedMaterial(wall->sharedMaterial());
    const auto counts = [this] {
        Step(10);  // until the pool has let go
        return std::pair(Service<ObjectStore>().count(), Gpu::resources());
    };
    // Samples the counts with the object alive and again after its destruction. The first run also
    // pays for whatever is shared and made on first use, so the 100-cycle run must match it
    // exactly.
    const auto countsAfter = [&](int cycles) {
        const Ref<GameObject> object = Instantiate(*original);
        Step();
        const BrushStroke stroke{Colors::kRed, {0, 0, -5}, kForward, -kForward, 0.1f};
        object->GetComponent<QmrScenePainter>()->Paint(stroke, *wall);
        object->GetComponent<QmrRolePainter>()->Paint(stroke);
        Step(10, 0.1);  // until the paint has settled
        // Even passes switch off and odd ones on, so the loop ends with the object active and the
        // grass enabled for both cycle counts.
        for (int i = 0; i < cycles * 2; ++i) {
            object->SetActive(i % 2);
            grass->SetEnabled(i % 2);
            Step();
        }
        const auto whileAlive = counts();
        Destroy(object);
        return std::pair(whileAlive, counts());
    };
    const auto withSharedAssets = countsAfter(1);
    EXPECT_EQ(countsAfter(100), withSharedAssets);
}

}  // namespace
}  // namespace Testing
