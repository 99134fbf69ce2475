/*
 * Draws shapes, sprites, instances and skinned meshes, and checks sorting, shader features and
 * shading through the colors that arrive in the picture. MaterialOf turns shader text into a
 * material and Pass writes the usual pass for it, so a test states only the color expression and
 * the render state it is about. Center renders a fresh frame on each call, so a change made
 * between two calls shows in the second. The view is 2 units and 64 pixels wide, so a unit quad
 * covers the middle 32 by 32 and a quad of scale 2 covers everything.
 */
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Colors;
using enum PrimitiveType;

// The body goes in as an argument of the format, so its braces need no doubling. The name "Test"
// and the file name "test.shader" come back in error messages, which a test below looks for.
Ref<Material> MaterialOf(std::string_view body) {
    return Create<Material>(
        Shader::FromText(fmt::format("@shader Test\n#include \"morvex.glsl\"\n{}", body), "test.shader"));
}

// The color is any GLSL expression and may use what the body declares before the pass. State lines
// come ahead of the two stages.
std::string Pass(std::string_view color, std::string_view state = "") {
    return fmt::format(
        "@pass\n{}\n@vertex\nvoid main() {{ gl_Position = ClipPosition(); }}\n@fragment\nvoid main() {{ o_color = {}; "
        "}}\n",
        state, color);
}

class DrawingTest : public PixelTest {
protected:
    Color32 Center() { return DrawFrame().at(32, 32); }

    Ref<Camera> camera = SpawnCamera();
};

TEST_F(DrawingTest, DepthDecidesAmongOpaqueAndOrderAmongBlended) {
    SpawnShape(Quad, UnlitMaterial(kRed), {0, 0, 1});
    // The higher sorting order makes no difference between opaque shapes: the red quad is nearer
    // and wins by depth.
    SpawnShape(Quad, UnlitMaterial(kGreen), {0, 0, 2})->sortingOrder = 5;
    EXPECT_TRUE(SameColor(Center(), kRed));

    const auto near = SpawnShape(Quad, UnlitMaterial({0, 0, 1, 0.5f}), {0, 0, -2});
    const auto far = SpawnShape(Quad, UnlitMaterial({0, 1, 0, 0.5f}), {0, 0, -1});
    // Each blended quad replaces half of what is beneath it. Red under green gives (0.5, 0.5, 0),
    // and blue on top gives (0.25, 0.25, 0.5). The other way round it ends at (0.25, 0.5, 0.25).
    const Color nearLast(0.25f, 0.25f, 0.5f), farLast(0.25f, 0.5f, 0.25f);
    EXPECT_TRUE(SameColor(Center(), nearLast));
    // Each change overrules the one before: the render queue beats distance, the sorting order
    // beats the queue, and the sorting layer beats the order.
    far->sharedMaterial()->SetRenderQueue(3001);
    EXPECT_TRUE(SameColor(Center(), farLast));
    near->sortingOrder = 1;
    EXPECT_TRUE(SameColor(Center(), nearLast));
    far->SetSortingLayerName("Front");
    EXPECT_TRUE(SameColor(Center(), farLast));
}

TEST_F(DrawingTest, PrimitivesFaceOutwardAlsoWhenMirrored) {
    // A normal that points at the camera has z = -1 and gives white. A scale of -1 reverses the
    // winding of the triangles, so culling has to turn with it or the inner side would show.
    const auto outside = MaterialOf(
        "varying vec3 v_normal;\n@pass\n@vertex\nvoid main() { v_normal = WorldNormal(); gl_Position = ClipPosition(); "
        "}\n"
        "@fragment\nvoid main() { o_color = vec4(vec3(-v_normal.z), 1.0); }");
    for (const PrimitiveType type : {Sphere, Capsule, Cylinder, Cube, Quad}) {
        for (const float side : {1.f, -1.f}) {
            const auto shape = SpawnShape(type, outside, {}, {side, 1, 1});
            EXPECT_TRUE(SameColor(Center(), kWhite, 8)) << shape->name() << side;
            // Destroyed at once, so that the next shape is alone in the picture.
            DestroyImmediate(shape->gameObject());
        }
    }
}

TEST_F(DrawingTest, TexturesAndSpritesAreUprightAndNotMirrored) {
    const auto texture = Create<Texture2D>(FourCorners(16));
    const auto quad = SpawnShape(Quad, UnlitMaterial(kWhite), {}, Vector3(2));
    quad->sharedMaterial()->SetMainTexture(texture);
    EXPECT_TRUE(SameColor(DrawFrame().at(16, 48), kRed));
    EXPECT_TRUE(SameColor(DrawFrame().at(48, 16), kWhite));
    quad->SetEnabled(false);

    const auto sprite = Spawn<SpriteRenderer>();
    // The upper half of the texture, at 8 pixels a unit, is 2 wide and 1 high. Its pivot is at the
    // bottom center, so it fills the upper half of the view and leaves the lower half black. The
    // flip brings the green right corner to the left.
    sprite->sprite = Create<Sprite>(texture, Rect{0, 8, 16, 8}, Vector2(0.5f, 0), 8.f);
    sprite->flipX = true;
    const Picture picture = DrawFrame();
    EXPECT_TRUE(SameColor(picture.at(16, 48), kGreen));
    EXPECT_TRUE(SameColor(picture.at(16, 16), kBlack));
}

TEST_F(DrawingTest, BlockGoesBeforeMaterialAndMaterialBeforeGlobals) {
    const auto material = MaterialOf("uniform vec4 _Tint;\n" + Pass("_Tint"));
    const auto left = SpawnShape(Quad, material, {-0.5f, 0, 0}), right = SpawnShape(Quad, material, {0.5f, 0, 0});
    Shader::globals().SetColor("_Tint", kRed);
    EXPECT_TRUE(SameColor(DrawFrame().at(16, 32), kRed));

    material->SetColor("_Tint", kGreen);
    left->propertyBlock().SetColor("_Tint", kBlue);
    EXPECT_TRUE(SameColor(DrawFrame().at(16, 32), kBlue));
    EXPECT_TRUE(SameColor(DrawFrame().at(48, 32), kGreen));

    // Asking for material() gives this renderer a copy of its own, so the shared material stays
    // green.
    right->material()->SetColor("_Tint", kYellow);
    EXPECT_TRUE(SameColor(DrawFrame().at(48, 32), kYellow));
    EXPECT_EQ(material->GetColor("_Tint"), kGreen);

    // The copy belongs to its renderer and is destroyed along with it.
    const std::string copyName = right->material()->name();
    Material* copy = right->material().get();
    DestroyImmediate(right);
    EXPECT_FALSE(copy->IsAlive()) << copyName;
}

TEST_F(DrawingTest, KeywordsAndLevelsOfDetailPickTheCode) {
    // The keyword sets red to 0 or 1, and the two levels differ in green and blue. With a limit of
    // 200 the block of level 300 is passed over for that of level 100. A global keyword counts
    // even where the material has it disabled, which turns blue into magenta.
    const auto material =
        MaterialOf("@keywords RED\n#ifdef RED\nconst float r = 1.0;\n#else\nconst float r = 0.0;\n#endif\n@lod 300\n" +
                   Pass("vec4(r, 1, 0, 1)") + "@lod 100\n" + Pass("vec4(r, 0, 1, 1)"));
    SpawnShape(Quad, material);
    EXPECT_TRUE(SameColor(Center(), kGreen));
    material->EnableKeyword("RED");
    EXPECT_TRUE(SameColor(Center(), kYellow));
    material->DisableKeyword("RED");
    Shader::SetGlobalMaximumLOD(200);
    EXPECT_TRUE(SameColor(Center(), kBlue));
    Shader::EnableKeyword("RED");
    EXPECT_TRUE(SameColor(Center(), kMagenta));
}

TEST_F(DrawingTest, StencilMasksALaterDraw) {
    // The mask writes only 3 into the stencil, neither color nor depth. The second quad is queued
    // after it and covers the whole view, but passes only where the stencil equals its _Ref, so 32
    // by 32 pixels remain.
    SpawnShape(Quad, MaterialOf(Pass("vec4(1)", "@colormask 0\n@zwrite Off\n@stencil 3 Always Replace")));
    SpawnShape(Quad, MaterialOf("@queue 2001\n@property _Ref float 3\n" + Pass("vec4(1)", "@stencil [_Ref] Equal")), {},
               Vector3(2));
    EXPECT_EQ(CountPixels(DrawFrame(), kWhite), 32 * 32);
}

TEST_F(DrawingTest, BadShadersAreNamedOnceAndDrawNothing) {
    for (const char* text : {"@pass\n@cull Sideways", "@pass\n#include \"../../x\"", "@pass\n#include \"none.glsl\"",
                             "@vertex", "@property _A"}) {
        EXPECT_THAT(ErrorOf([&] { MaterialOf(text); }), HasSubstr("test.shader, line")) << text;
    }
    // This text parses, and only the GLSL in it is wrong, so creating the material succeeds and
    // the error comes later. Several frames go by, but the message may appear just once.
    SpawnShape(Quad, MaterialOf(Pass("nonsense")));
    Step(2);
    EXPECT_TRUE(SameColor(Center(), kBlack));
    EXPECT_EQ(TakeLogged(LogType::Error, "\"Test\" does not compile"), 1);
}

TEST_F(DrawingTest, AllInstancesGoInOneDraw) {
    std::vector<Matrix4x4> matrices;
    for (int i = 0; i < 1023; ++i)
        matrices.push_back(Math::TRS({(i % 32 - 15.5f) / 16, (i / 32 - 15.5f) / 16, 0}, {}, Vector3(1 / 16.f)));
    const auto material = UnlitMaterial(kRed);
    const auto draw = [&] {
        // The block is gone when the lambda returns, before the frame is drawn, so its values have
        // to be taken over by the call.
        MaterialPropertyBlock block;
        block.SetColor("_Color", kGreen);
        Graphics::DrawMeshInstanced(*Mesh::Primitive(Quad), 0, *material, matrices, {&block});
    };
    EXPECT_THAT(ErrorOf(draw), HasSubstr("instancing"));
    material->SetEnableInstancing(true);
    draw();
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 1023 * 4);
    EXPECT_EQ(Gpu::work().drawCalls, 1);
    // A draw made this way lasts for one frame only.
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 0);
}

TEST_F(DrawingTest, BonesMoveVertices) {
    const auto mesh = Mesh::Primitive(Quad)->Clone();
    // All four vertices hang half on bone 0, which stays put, and half on bone 1, which moves by
    // (1, 1). The quad shifts by (0.5, 0.5), exactly into the upper right quarter. The clone keeps
    // the weights off the built-in quad.
    mesh->SetBoneWeights(std::vector<BoneWeight>(4, {{0, 1}, {0.5f, 0.5f}}));
    const Matrix4x4 bones[] = {{}, Math::TRS({1, 1, 0}, {}, Vector3(1))};
    Graphics::DrawNow({.mesh = mesh.get(), .material = UnlitMaterial(kRed).get(), .bones = bones});
    EXPECT_EQ(CountPixels(Graphics::ReadBack(nullptr).Cropped(32, 32, 32, 32), kRed), 32 * 32);
}

TEST_F(DrawingTest, AMeshThatOutgrewItsVerticesIsNotDrawn) {
    const auto mesh = SpawnShape(Quad, UnlitMaterial(kRed))->GetComponent<MeshFilter>()->mesh();
    EXPECT_THAT(ErrorOf([&] { mesh->SetTriangles(std::vector{0, 1, 4}); }), HasSubstr("no vertex 4"));
    // The triangles still name vertex 3 while only 0 to 2 are left. Setting fewer vertices is
    // allowed, but the mesh must then not be drawn.
    mesh->SetVertices(std::span(mesh->vertices()).first(3));
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 0);
}

TEST_F(DrawingTest, LightsLightMapsProbesAndFogShade) {
    RenderSettings& settings = RenderSettings::current();
    settings.ambientSkyColor = {0.2f, 0, 0};
    const auto wall = SpawnShape(Quad, nullptr, {}, Vector3(2));
    const auto sun = Spawn<Light>();
    sun->type = LightType::Directional;
    sun->color = kGreen;
    sun->transform()->SetEulerAngles({60, 0, 0});
    // The sun is pitched by 60 degrees, so it meets the upright wall with cos 60 = 0.5 of its
    // green, on top of the ambient red. Mask 2 then leaves out layer 0, and the wall with it.
    EXPECT_TRUE(SameColor(Center(), Color(0.2f, 0.5f, 0)));
    sun->cullingMask = 2;
    EXPECT_TRUE(SameColor(Center(), Color(0.2f, 0, 0)));

    const auto spot = Spawn<Light>();
    spot->type = LightType::Spot;
    spot->color = kBlue;
    spot->transform()->SetPosition({0, 0, -1});
    EXPECT_GT(Center().b, 240);
    // Pixel 56 is 24 pixels, or 0.75 units, off the axis of a light 1 unit away. That is about 37
    // degrees and outside the cone.
    EXPECT_EQ(DrawFrame().at(56, 32).b, 0);
    spot->SetEnabled(false);

    settings.ambientMode = AmbientMode::Trilight;
    // The wall's normal is level, so it takes the equator color alone. After that, the probe at
    // the wall replaces the ambient light, and the light map replaces the probe.
    settings.ambientEquatorColor = kCyan;
    EXPECT_TRUE(SameColor(Center(), kCyan));
    settings.lightProbes = {{{0, 0, 0}, {9, 0, 0}}, {{Vector4(0, 0, 0, 1)}, {}}};
    EXPECT_TRUE(SameColor(Center(), kRed));
    settings.lightmaps = {{Create<Texture2D>(Picture(1, 1, kYellow))}};
    wall->lightmapIndex = 0;
    EXPECT_TRUE(SameColor(Center(), kYellow));

    settings.fog = true;
    settings.fogColor = kBlue;
    settings.fogEndDistance = 20;
    // The wall is 10 of the 20 units away, so half of its yellow and half of the blue fog mix to
    // gray.
    EXPECT_TRUE(SameColor(Center(), kGray));
}

TEST_F(DrawingTest, ScriptsDrawAndReadBack) {
    // The property block's green must win over the material. The cube fills the middle of the 8 by
    // 8 target, so the green values of the center and the corner join to "10". The rectangle at
    // (4, 4) reaches beyond the target and has to raise an error.
    EXPECT_EQ(RunLua(R"(
        local M = Morvex
        local renderer = M.GameObject.CreatePrimitive(M.PrimitiveType.Cube):GetComponent(M.Renderer)
        renderer.sharedMaterial = M.Material.New(M.Material.New(M.Shader.Find("Morvex/Unlit")))
        local block = M.MaterialPropertyBlock.New()
        block:SetColor(M.Shader.PropertyToID("_Color"), M.Color.New(0, 1, 0, 1))
        renderer:SetPropertyBlock(block)
        M.Camera.main.targetTexture = M.RenderTexture.New(8, 8, 24)
        M.Camera.main:Render()
        M.RenderTexture.active = M.Camera.main.targetTexture
        local texture = M.Texture2D.New(8, 8)
        texture:ReadPixels(M.Rect.New(0, 0, 8, 8))
        assert(not pcall(texture.ReadPixels, texture, M.Rect.New(4, 4, 8, 8)))
        assert(M.Sprite.Create(texture, M.Rect.New(0, 0, 4, 4)).pivot.x == 2)
        return texture:GetPixel(4, 4).g .. texture:GetPixel(0, 0).g)"),
              "10");
}

}  // namespace
}  // namespace Testing
