/*
 * Renders small scenes and checks what cameras show, when their hooks run and what culling groups
 * report. Each test starts with the fixture's camera, and most read single pixels or count colors
 * in a picture of 64 by 64, with rows counted from the bottom. Under the default orthographic view
 * a unit quad covers 32 by 32 pixels, and the camera stands 10 units in front of the origin,
 * looking along +z. Many expected numbers follow from these two facts.
 */
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/CullingGroup.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderSettings.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Colors;
using enum PrimitiveType;

// The argument is a GLSL expression that is pasted in as the output color. Braces are doubled
// because the text is a format string. Names such as _MainTex and v_uv are not declared here and
// have to come from the include.
Ref<Material> Filter(std::string_view color) {
    return Create<Material>(
        Shader::FromText(fmt::format("@shader Filter\n#include \"blit.glsl\"\n@pass\n@fragment\n"
                                     "uniform sampler2D _CameraDepthTexture;\nvoid main() {{ o_color = {}; }}",
                                     color),
                         "filter"));
}

// Each callback appends its name, so one string shows the order of a whole frame. beforeRender
// runs inside OnPreRender, after culling and before drawing. It may stay unset, as in the first
// step of the test below.
struct Hooks final : Behaviour, ICameraHooks, IWillRenderObject {
    void OnPreCull() override { calls += "cull "; }
    void OnWillRenderObject() override { calls += "object "; }
    void OnPreRender() override {
        calls += "pre ";
        beforeRender();
    }
    void OnPostRender() override { calls += "post "; }

    std::string calls;
    Callback<void()> beforeRender;
};

// The material is set after the component has been added, so it must be in place before the next
// frame is drawn.
struct Effect final : Behaviour, IImageEffect {
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, material);
    }

    Ref<Material> material;
};

class CameraTest : public PixelTest {
protected:
    // Made by a member initializer, so before SetUp and the test body. It relies on what the base
    // class has set up in its constructor.
    Ref<Camera> camera = SpawnCamera();
};

TEST_F(CameraTest, CamerasStackByDepthInTheirViewportsWithTheirMasks) {
    SpawnShape(Quad, UnlitMaterial(kRed))->gameObject()->SetLayer(3);
    SpawnShape(Quad, UnlitMaterial(kRed), {50, 0, 0});
    const auto inset = SpawnCamera(true, kBlue);
    inset->rect = {0.5f, 0, 0.5f, 0.5f};
    // Mask 1 is the bit of layer 0, so the main camera skips the quad in layer 3 and only the
    // inset draws it. The inset is 32 pixels wide, which makes the quad 16.
    camera->cullingMask = 1;
    Picture picture = DrawFrame();
    EXPECT_EQ(CountPixels(picture, kRed), 16 * 16);
    EXPECT_TRUE(SameColor(picture.at(62, 1), kBlue));
    // The quad at x = 50 is outside both views and must not cost a draw call.
    EXPECT_EQ(Gpu::work().drawCalls, 1);

    // The main camera now draws after the inset, and its clear wipes the whole picture. Once it
    // clears depth only, the inset shows through again.
    camera->depth = 1;
    EXPECT_EQ(CountPixels(DrawFrame(), kBlack), 64 * 64);
    camera->clearFlags = CameraClearFlags::Depth;
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 16 * 16);
}

TEST_F(CameraTest, PointsAndRaysAgreeWithThePicture) {
    const Vector3 point(1.5f, 2, 1);
    SpawnShape(Sphere, UnlitMaterial(kRed), point);
    camera->orthographicSize = 6;
    camera->rect = {0.25f, 0, 0.75f, 1};
    camera->transform()->SetEulerAngles({-5, 10, 20});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_TRUE(SameColor(PixelAt(DrawFrame(), *camera, point), kRed));
        // The z of the screen point carries the depth, without which the way back to the world
        // would be ambiguous.
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(onScreen), point));
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_TRUE(Near(ray.GetPoint(glm::distance(ray.origin, point)), point));
    }
}

TEST_F(CameraTest, AnObliqueNearPlaneCutsTheScene) {
    camera->orthographic = false;
    SpawnShape(Quad, UnlitMaterial(kRed), {}, Vector3(40));
    // The quad fills the view at z = -10 in camera space, where the plane's y - 0.1 * z - 1 comes
    // to just y. The cut therefore runs through the middle: row 40 is kept and row 24 is gone.
    camera->SetProjectionMatrix(camera->CalculateObliqueMatrix({0, 1, -0.1f, -1}));
    const Picture picture = DrawFrame();
    EXPECT_TRUE(SameColor(picture.at(32, 40), kRed));
    EXPECT_TRUE(SameColor(picture.at(32, 24), kBlack));
}

TEST_F(CameraTest, ReplacementShadersKeepValuesAndFilterByTag) {
    // The green set on the lit material has to reach the replacement shader. The red quad's tag no
    // longer matches that shader's, so it is left out rather than drawn with its own.
    SpawnShape(Quad, Material::New("Morvex/Lit"), {-0.5f, 0, 0})->sharedMaterial()->SetMainColor(kGreen);
    SpawnShape(Quad, UnlitMaterial(kRed), {0.5f, 0, 0})->sharedMaterial()->SetOverrideTag("RenderType", "Other");
    camera->SetReplacementShader(Shader::Find("Morvex/Unlit"), "RenderType");
    const Picture picture = DrawFrame();
    EXPECT_EQ(CountPixels(picture, kGreen), 32 * 32);
    EXPECT_EQ(CountPixels(picture, kRed), 0);
}

TEST_F(CameraTest, HooksRunInOrderAndMayDestroyOrReenter) {
    // The camera's object gets a mesh of its own, so that the hooks beside it also hear of an
    // object being rendered.
    camera->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(Plane));
    camera->gameObject()->AddComponent<MeshRenderer>();
    const auto hooks = camera->gameObject()->AddComponent<Hooks>();
    Step();
    EXPECT_EQ(hooks->calls, "cull object pre post ");

    hooks->beforeRender = [&] { camera->Render(); };
    Step();
    EXPECT_EQ(TakeLogged(LogType::Exception, "already rendering"), 1);
    // The hooks are on the object being destroyed, so both the camera and the running callback's
    // owner go away in mid-render. No current camera may be left behind.
    hooks->beforeRender = [&] { DestroyImmediate(camera->gameObject()); };
    Step();
    EXPECT_FALSE(Camera::current());
}

TEST_F(CameraTest, ImageEffectsChainAndSeeDepth) {
    camera->farClipPlane = 20;
    camera->depthTextureMode = DepthTextureMode::Depth;
    camera->rect = {0, 0, 0.5f, 1};
    SpawnShape(Quad, UnlitMaterial(kRed), {0, 0.5f, 0});
    camera->gameObject()->AddComponent<Effect>()->material =
        Filter("texture(_MainTex, v_uv) + vec4(0, EyeDepth(texture(_CameraDepthTexture, v_uv).r) / 20.0, 0, 0)");
    camera->gameObject()->AddComponent<Effect>()->material = Filter("texture(_MainTex, v_uv).bgra");
    const Picture picture = DrawFrame();
    // The quad is 10 units away and the far plane 20, so the first effect adds 0.5 green to red,
    // and the second swaps red and blue. The background has depth 20 and turns fully green. The
    // right half is outside the viewport and stays black.
    EXPECT_TRUE(SameColor(picture.at(16, 48), Color(0, 0.5f, 1)));
    EXPECT_TRUE(SameColor(picture.at(16, 16), kGreen));
    EXPECT_TRUE(SameColor(picture.at(48, 16), kBlack));
}

TEST_F(CameraTest, CommandBuffersRunAtTheirEvent) {
    SpawnShape(Quad, UnlitMaterial(kRed));
    SpawnShape(Quad, UnlitMaterial({0, 0, 1, 0.5f}), {0, 0, -1});
    const auto grabbed = Create<RenderTexture>(8, 8);
    const auto buffer = std::make_shared<CommandBuffer>();
    buffer->Blit(nullptr, grabbed);
    // The copy is taken between the opaque and the blended quad, so it is pure red while the
    // finished frame is half blue.
    camera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
    EXPECT_TRUE(SameColor(DrawFrame().at(32, 32), Color(0.5f, 0, 0.5f)));
    EXPECT_TRUE(SameColor(Graphics::ReadBack(grabbed).at(4, 4), kRed));
}

TEST_F(CameraTest, TheSkyShowsTheFaceThatIsLookedAt) {
    std::array<Picture, 6> faces;
    faces.fill(Picture(16, 16, kGray));
    faces[0] = FourCorners(16);
    const auto lighting = Spawn<SceneLighting>();
    lighting->skybox = Material::New("Morvex/Skybox");
    lighting->skybox->SetTexture("_Tex", Create<Cubemap>(faces));
    // The skybox was assigned after the component was spawned, so it is switched off and on to be
    // enabled with the skybox in place.
    lighting->SetEnabled(false);
    lighting->SetEnabled(true);
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->orthographic = false;
    camera->transform()->SetForward(kRight);
    // Only face 0 has corners of different colors, and red is its upper left one. A wrong face
    // would be gray, and a mirrored or turned one would show another corner.
    EXPECT_TRUE(SameColor(DrawFrame().at(8, 56), kRed));
    lighting->SetEnabled(false);
    EXPECT_TRUE(SameColor(DrawFrame().at(8, 56), kBlack));
}

TEST_F(CameraTest, CullingGroupsReportViewAndBands) {
    std::vector<BoundingSphere> spheres = {{{0, 0, 0}, 1}, {{0, 0, 12}, 3}, {{5, 0, 0}, 1}, {{90, 0, 50}, 1}};
    CullingGroup group;
    group.SetBoundingSpheres(spheres);
    group.SetBoundingDistances(std::vector{10.f, 20.f});
    group.SetTargetCamera(camera);
    group.SetDistanceReferencePoint(camera->transform());
    std::string events;
    group.onStateChanged = [&](const CullingGroupEvent& event) {
        events += fmt::format("{}{}{} ", event.index, event.isVisible ? '+' : '-', event.currentDistance);
    };
    Step(2);
    // Bands go by the nearest point of a sphere, not its center: sphere 1 is 22 away with radius
    // 3, so 19 and in band 1. Band 2 lies beyond the last distance. The second step adds nothing,
    // because only changes are reported.
    EXPECT_EQ(events, "0+0 1+1 2-1 3-2 ");

    // The last sphere moves into a slot that has been reported already, and its own change is not lost.
    spheres[0].position.x = 9;
    spheres[3].position = {};
    std::vector<int> shown;
    group.onStateChanged = [&](const CullingGroupEvent& event) {
        // Sphere 0 leaves the view and is erased during its own event, which moves the last sphere
        // into slot 0. That sphere is then reported as index 0, and with three left, index 3 is
        // refused.
        if (event.hasBecomeInvisible()) group.EraseSwapBack(event.index);
        if (event.hasBecomeVisible()) shown.push_back(event.index);
    };
    Step();
    EXPECT_THAT(shown, ElementsAre(0));
    EXPECT_THAT(ErrorOf([&] { group.IsVisible(3); }), HasSubstr("no sphere 3"));
}

}  // namespace
}  // namespace Testing
