/*
 * Checks planar reflections by looking for two coloured balls at their mirrored places in the
 * ground. UseShader() gives the ground a material that reflects fully and without ripples, a test
 * then adds a reflecting component, and Reflects() draws and compares. The same call returning
 * false is used to prove that the image really comes from the component.
 */
#include "engine/base/Service.h"
#include "render/Stage.h"
#include "render/reflections/MirrorReflection.h"
#include "render/reflections/Reflection.h"

namespace Testing {
namespace {

using namespace Tavlo;
using namespace Colors;

/// A red ball to the left and a green one to the right and lower, over a ground that only reflects.
class ReflectionTest : public StageTest {
protected:
    ReflectionTest() {
        ball->SetEnabled(false);
        SpawnShape(PrimitiveType::Sphere, UnlitMaterial(kRed), kRedBall);
        SpawnShape(PrimitiveType::Sphere, UnlitMaterial(kGreen), kGreenBall);
        camera->transform()->SetEulerAngles({40, 10, 0});
    }

    void UseShader(std::string_view name) {
        ground->SetSharedMaterial(Material::New(name));
        ground->sharedMaterial()->SetFloat("_Reflectivity", 1);
        ground->sharedMaterial()->SetFloat("_Ripple", 0);
    }

    bool Reflects() {
        // A mirror at y = 0 shows a ball where the camera would see it at negated height: the red
        // one from (-1, 2, 2) appears at (-1, -2, 2). The black spot makes sure the ground is not
        // simply tinted.
        const Vector3 flip(1, -1, 1);
        return SameColor(ColorAt(kRedBall * flip), kRed, 30) && SameColor(ColorAt(kGreenBall * flip), kGreen, 30) &&
               SameColor(ColorAt({0, 0, -1}), kBlack);
    }

    static constexpr Vector3 kRedBall{-1, 2, 2}, kGreenBall{2, 1, 1};
};

TEST_F(ReflectionTest, WaterShowsTheSceneUpsideDownUntilItIsSwitchedOff) {
    UseShader("Tavlo/Water");
    EXPECT_FALSE(Reflects());
    const auto reflection = Spawn<Reflection>();
    reflection->transform()->SetLocalScale(Vector3(2));
    // As a bit mask, -1 has all bits set.
    reflection->cullMark = -1;
    EXPECT_TRUE(Reflects());
    SaveShot(DrawFrame(), "reflection");
    // Integer division: 128 / 3 is 42.
    EXPECT_EQ(reflection->rt->width(), 128 / 3);
    EXPECT_TRUE(Near(reflection->transform()->lossyScale(), Vector3(1)));

    // A change of size at run time rebuilds the texture, and the rebuild is logged as an error,
    // which has to be taken here.
    reflection->textureSise = REFLECTION_TEXTURE_SIZE::s1;
    EXPECT_TRUE(Reflects());
    EXPECT_EQ(TakeLogged(LogType::Error, "rebuild target  texture"), 1);
    RunLua("Reflection.enableRef = false");
    EXPECT_FALSE(Reflects());
}

TEST_F(ReflectionTest, TheSceneVariantFeedsItsMaterial) {
    UseShader("Tavlo/Water");
    const auto reflection = Spawn<ReflectionCurrent>();
    reflection->mat = ground->sharedMaterial();
    EXPECT_TRUE(Reflects());
    EXPECT_EQ(reflection->mat->GetTexture("_ReflectionTex"), reflection->rt);
}

TEST_F(ReflectionTest, AMirrorServesTheLastCameraAndHidesWhatIsBehindIt) {
    UseShader("Tavlo/Mirror");
    // The cube fills y from -1.5 to -0.5, below the mirror plane. A reflected view that did not
    // clip at the plane would show blue.
    SpawnShape(PrimitiveType::Cube, UnlitMaterial(kBlue), {0, -1, 0}, {20, 1, 20});
    const auto mirror = ground->gameObject()->AddComponent<MirrorReflection>();
    // A lower depth renders earlier, so the camera spawned below comes last and the mirror's image
    // is then made for its view.
    camera->depth = -1;
    EXPECT_TRUE(Reflects());
    SaveShot(DrawFrame(), "mirror");

    const auto other = SpawnCamera(false);
    other->transform()->SetPosition({0, 9, 9});
    other->transform()->LookAt({});
    // With a target of its own, the second camera cannot draw over the screen that Reflects()
    // reads.
    other->targetTexture = Create<RenderTexture>(8, 8, 24);
    EXPECT_FALSE(Reflects());
    other->gameObject()->SetActive(false);
    EXPECT_TRUE(Reflects());
}

TEST_F(ReflectionTest, AFailedMirrorRenderLeavesNothingOn) {
    UseShader("Tavlo/Mirror");
    const auto mirror = ground->gameObject()->AddComponent<MirrorReflection>();
    mirror->m_TextureSize = 0;
    Step();
    EXPECT_EQ(TakeLogged(LogType::Exception, "not a possible size"), 1);
    // A mirrored view turns the winding of triangles round, so culling is inverted while it
    // renders; the exception must not skip the reset.
    EXPECT_FALSE(Graphics::invertCulling());
    mirror->m_TextureSize = 128;
    EXPECT_TRUE(Reflects());
}

}  // namespace
}  // namespace Testing
