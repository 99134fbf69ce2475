/*
 * Tests the avatar parts: binding a skinned part to a skeleton, sliders that reshape it, clips
 * swapped by name, and makeup composited into the face texture. AvatarTest builds inactive avatars
 * and parts, and Dress brings them together by enabling the part under the active avatar, which is
 * when it finds its bones. MakeupTest adds three named materials to such a part. Most effects are
 * checked after a Step or a drawn frame, because changes are gathered until then. Both fixtures
 * share one mesh and one slider asset among the objects of a test, so several tests also check
 * that these originals stay untouched.
 */
#include "character/avatar/AvatarAnimation.h"
#include "character/avatar/AvatarBoneAdjustPart.h"
#include "character/avatar/AvatarMakeupRoot.h"
#include "character/avatar/AvatarRoot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/SpringBone.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "support/Animations.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Tavlo;
using enum AvatarMakeupPart;

/// A skeleton of two bones, and a small square skinned to the second, whose origin it lies around.
class AvatarTest : public PixelTest {
protected:
    // The members below are initialized before this body runs, so kHeadRest, mesh and sliders can
    // be used here although they are declared later.
    AvatarTest() {
        std::vector<Vector3> corners = mesh->vertices();
        for (Vector3& corner : corners) corner = corner * 0.25f + kUp * 0.25f;
        mesh->SetVertices(corners);
        mesh->SetBoneWeights(std::vector(corners.size(), BoneWeight{{1}, {1}}));
        // A bind pose takes a vertex from mesh space into the space of its bone at rest. The first
        // bone rests at the origin and needs the identity, the second needs the inverse of
        // kHeadRest.
        mesh->SetBindposes(std::vector{Matrix4x4(), glm::inverse(kHeadRest)});
        // The offsets belong to a slider value of 1. "size" then moves the head by 0.5, adds 1 to
        // its scale and turns it by 30 degrees, while "nod" lowers it by 0.25 and tilts it by 40
        // degrees.
        sliders->AllControllers = {{"", "size", {{"Head", {{0.5f, 0, 0}, {1, 1, 1}, Math::Euler({0, 0, 30})}}}},
                                   {"", "nod", {{"Head", {{0, -0.25f, 0}, {}, Math::Euler({40, 0, 0})}}}}};
    }

    /// Inactive, as the loader hands it over.
    Ref<AvatarRoot> NewAvatar() {
        const auto object = GameObject::New("Avatar");
        object->SetActive(false);
        const auto avatar = object->AddComponent<AvatarRoot>();
        avatar->_rootBone = GameObject::New("Root", object->transform())->transform();
        avatar->_bones = {avatar->_rootBone, GameObject::New("Head", avatar->_rootBone)->transform()};
        // Position and angles must match kHeadRest. Otherwise the bind pose would no longer cancel
        // the resting bone, and the square would be drawn displaced even with the sliders at 0.
        avatar->_bones[1]->SetLocalPosition(kUp * 0.25f);
        avatar->_bones[1]->SetLocalEulerAngles({0, 0, 90});
        object->AddComponent<AvatarBoneAdjustRoot>()->_controllerListAsset = sliders;
        return avatar;
    }

    // Makes an inactive part whose bone names are in the order of the mesh's bone indices. No
    // skeleton here has a "Tail", which leaves a gap at index 0, and the vertices hang on "Head"
    // at index 1.
    Ref<SkinnedMeshRenderer> NewPart() {
        const auto object = GameObject::New("Part");
        object->SetActive(false);
        const auto renderer = object->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterial(UnlitMaterial(Colors::kWhite));
        const auto part = object->AddComponent<AvatarPart>();
        part->_skinnedMeshRenderer = renderer;
        part->_boneNames = {"Tail", "Head"};
        object->AddComponent<AvatarBoneAdjustPart>();
        return renderer;
    }

    // Binding happens when the part is enabled, so it is switched off, moved under the active
    // avatar and switched on again. This also lets a part change avatars. The result is null if
    // the avatar has lost its AvatarBoneAdjustRoot.
    static Ref<AvatarBoneAdjustRoot> Dress(const Ref<AvatarRoot>& avatar, const Ref<SkinnedMeshRenderer>& part) {
        avatar->gameObject()->SetActive(true);
        part->gameObject()->SetActive(false);
        part->transform()->SetParent(avatar->transform(), false);
        part->gameObject()->SetActive(true);
        return avatar->GetComponent<AvatarBoneAdjustRoot>();
    }

    const Matrix4x4 kHeadRest = Math::TRS(kUp * 0.25f, Math::Euler({0, 0, 90}), Vector3(1));
    Ref<Mesh> mesh = Mesh::Primitive(PrimitiveType::Quad)->Clone();
    Ref<TavloCCControlDataEXScriptableObject> sliders = Create<TavloCCControlDataEXScriptableObject>();
};

TEST_F(AvatarTest, APartFollowsWhicheverSkeletonItIsEnabledUnder) {
    const auto part = NewPart();
    const auto first = NewAvatar();
    Dress(first, part)->SetBoneAdjustControllerValue("size", 1);
    Step();
    // The unknown "Tail" stays as a null entry. Dropping it would shift "Head" to index 0, and the
    // bone weights would point past the end.
    EXPECT_THAT(part->bones(), ElementsAre(nullptr, first->_bones[1]));
    EXPECT_FALSE(part->rootBone());

    const auto second = NewAvatar();
    // Without an adjust root the second avatar cannot overwrite the bind poses left by the first,
    // so the part itself has to return to the original ones.
    DestroyImmediate(second->GetComponent<AvatarBoneAdjustRoot>());
    const auto spring = second->_bones[1]->gameObject()->AddComponent<SpringBone>();
    Dress(second, part);
    Step();
    EXPECT_EQ(part->bones()[1], second->_bones[1]);
    EXPECT_EQ(part->sharedMesh()->bindposes(), mesh->bindposes()) << "the first avatar's shape stays behind";
    second->SetDynamicBonesEnabled(false);
    EXPECT_FALSE(spring->enabled());
}

TEST_F(AvatarTest, SlidersPutVerticesWhereTheAdjustedBoneWouldAndLeaveTheBone) {
    const auto avatar = NewAvatar();
    // Moves and turns the whole avatar, so that an adjustment worked out in world space instead of
    // the parent bone's space would show as an error.
    avatar->transform()->SetPosition({3, 4, 5});
    avatar->transform()->SetEulerAngles({10, 70, 0});
    const auto part = NewPart();
    const auto adjust = Dress(avatar, part);
    const Matrix4x4 boneBefore = avatar->_bones[1]->localToWorldMatrix();
    const auto baked = Create<Mesh>();

    struct Case {
        float size, nod, turn, tilt;
    };
    // For a size of 2 the turn stays at 30 degrees, while the position goes on to 0.5 * 2 = 1 and
    // the scale to 1 + 2 = 3. So the rotation stops at the full slider value and the other two go
    // beyond it. Half a nod gives half of 40 degrees.
    for (const auto [size, nod, turn, tilt] :
         {Case{0, 0, 0, 0}, {1, 0, 30, 0}, {-0.5f, 0, -15, 0}, {2, 0.5f, 30, 20}}) {
        adjust->SetBoneAdjustControllerValue("nod", nod);
        adjust->SetBoneAdjustControllerValue("size", size);
        Step();
        // Writes the expected bone out by hand: the turn adds to the resting 90 degrees about z,
        // and the tilt comes after it in the bone's own space.
        const Matrix4x4 adjusted =
            Math::TRS({0.5f * size, 0.25f - 0.25f * nod, 0}, Math::Euler({0, 0, 90 + turn}) * Math::Euler({tilt, 0, 0}),
                      Vector3(1 + size));
        part->BakeMesh(*baked);
        for (int i = 0; i < mesh->vertexCount(); ++i) {
            // The inverse of kHeadRest brings the vertex into the resting bone's space and the
            // adjusted matrix carries it out again. This is what skinning would give if the bone
            // itself had moved.
            EXPECT_TRUE(Near(baked->vertices()[i],
                             Math::MultiplyPoint(adjusted * glm::inverse(kHeadRest), mesh->vertices()[i])))
                << size;
        }
    }
    // The shape comes from changed bind poses alone. A moved bone would also disturb animation and
    // whatever is attached to it, and a changed original mesh would reshape other parts that use
    // it.
    EXPECT_EQ(avatar->_bones[1]->localToWorldMatrix(), boneBefore);
    EXPECT_EQ(mesh->bindposes()[1], glm::inverse(kHeadRest));
}

TEST_F(AvatarTest, ASliderMovesWhatIsDrawnWithOneUploadAndTheCopyGoesWithThePart) {
    const auto camera = SpawnCamera();
    const auto part = NewPart();
    const auto adjust = Dress(NewAvatar(), part);
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kWhite), 8 * 8);
    const uint32_t version = part->sharedMesh()->version();

    // Fifty changes before one frame must cost a single upload, with the last value, 1, winning.
    for (int i = 1; i <= 50; ++i) adjust->SetBoneAdjustControllerValue("size", i / 50.f);
    const Picture picture = DrawFrame();
    // A size of 1 doubles the scale, so the side grows from 8 to 16 pixels. The square is also
    // turned by 30 degrees, which keeps its area but makes the count at its slanted edges inexact,
    // hence the tolerance of 8.
    EXPECT_NEAR(CountPixels(picture, Colors::kWhite), 16 * 16, 8);
    EXPECT_TRUE(SameColor(PixelAt(picture, *camera, {0.5f, 0.25f, 0}), Colors::kWhite));
    // The square has moved by 0.5, and even its corners no longer reach the old centre.
    EXPECT_TRUE(SameColor(PixelAt(picture, *camera, {0, 0.25f, 0}), Colors::kBlack));
    // Setting the value it already has must not upload again. The count of 2 is made up of the
    // first shape and the fifty changes taken together.
    adjust->SetBoneAdjustControllerValue("size", 1);
    Step();
    EXPECT_EQ(part->GetComponent<AvatarBoneAdjustPart>()->uploadCount(), 2);
    EXPECT_EQ(part->sharedMesh()->version(), version) << "the vertices stay in the driver";

    // The Ref is still held when the part goes, so its turning null shows that the copy was
    // destroyed and not merely released. The original mesh must survive.
    const Ref<Mesh> copy = part->sharedMesh();
    DestroyImmediate(part->gameObject());
    EXPECT_TRUE(mesh && !copy);
}

TEST_F(AvatarTest, BadSliderDataIsReportedAndTheRestStillWorks) {
    auto& entries = sliders->AllControllers[0].BoneAdjustDatas;
    // The braced list copies its elements before the vector is replaced, so reading entries[0]
    // twice on the right is fine. The result is an unknown bone followed by the same entry twice.
    entries = {{"Wing"}, entries[0], entries[0]};
    const auto part = NewPart();
    const auto adjust = Dress(NewAvatar(), part);
    EXPECT_EQ(TakeLogged(LogType::Error, "Is Already Existed!!controllerKey = size"), 1);
    adjust->SetBoneAdjustControllerValue("unknown", 1);
    adjust->SetBoneAdjustControllerValue("size", 1);
    Step();
    EXPECT_EQ(TakeLogged(LogType::Error, "combiner is Not Existed!!boneName = Wing"), 1);
    // The duplicate is reported and skipped. Applied twice, it would put the centre at 1 instead
    // of 0.5.
    EXPECT_NEAR(part->bounds().center.x, 0.5f, 1e-4f);
    // The part has already registered itself while being enabled, so adding it by hand is a
    // duplicate.
    adjust->AddBoneAdjustListener(part->GetComponent<AvatarBoneAdjustPart>());
    EXPECT_EQ(TakeLogged(LogType::Error, "listener Is Already Existed!! listener = Part"), 1);

    // The parent of "Root" is the avatar object, which is not in the list of bones, so there is no
    // bone space to adjust it in.
    entries = {{"Root"}};
    NewAvatar()->gameObject()->SetActive(true);
    EXPECT_EQ(TakeLogged(LogType::Exception, "the parent of \"Root\" is no bone"), 1);
}

TEST_F(AvatarTest, ClipsAreSwappedByNameAndTheirEventsReachScripts) {
    const auto object = NewAvatar()->gameObject();
    object->AddComponent<Animator>()->SetRuntimeAnimatorController(ControllerOf({SlideClip("Idle", "Root", 1, 1)}));
    const auto overrider = object->AddComponent<AnimationOverrider>();
    // Both clips replace "Idle" and hold the root at a constant place, 2 or 3, so the position
    // tells which one plays. The later entry wins.
    overrider->_overrideAnimationClips = {SlideClip("Idle", "Root", 2, 2), SlideClip("Idle", "Root", 3, 3)};
    object->SetActive(true);
    const auto rootOf = [](const Ref<GameObject>& avatar) {
        return avatar->transform()->Find("Root")->localPosition().x;
    };
    Step();
    EXPECT_EQ(rootOf(object), 3);

    const auto dance = SlideClip("Dance", "Root", 4, 4);
    // This event keeps the default function name and the next one carries another. Only the first
    // may reach the listener, or heard would end up as "stamp".
    dance->AddEvent({.time = 0.25f, .stringParameter = "clap"});
    dance->AddEvent({0.25f, "SomethingElse", "stamp"});
    overrider->OverrideAnimation("Idle", dance);
    RunLua(R"(avatar = Morvex.GameObject.Find("Avatar")
              avatar:AddComponent(Tavlo.AnimationEventListener).animationEventCallback = function(text) heard = text end)");
    Step(29);
    EXPECT_EQ(rootOf(object), 4);
    // The state is still called "Idle" although the clip in it is "Dance". A state name the
    // animator lacks gives -1.
    EXPECT_EQ(
        RunLua(R"(local animator, timeOf = avatar:GetComponent(Morvex.Animator), Tavlo.Utility.TryGetAnimatorStateTime
                        return string.format("%s %.1f %d", heard, timeOf(animator, "Idle"), timeOf(animator, "Walk")))"),
        "clap 0.5 -1");

    // The copy starts from the serialized override list, which gives 3. The "Dance" set at run
    // time stays with the original.
    const auto copy = Instantiate(*object);
    DestroyImmediate(object);
    Step();
    EXPECT_EQ(rootOf(copy), 3);
}

// The part with its materials is built here but left inactive, so a test can set textures before
// the makeup first runs. The member order matters: makeup is added to the object of renderer, and
// the constructor uses skin.
class MakeupTest : public AvatarTest {
protected:
    MakeupTest() {
        std::vector<Ref<Material>> materials;
        // The materials are told apart by name, so these names matter. Renaming the face material
        // makes the makeup refuse to work.
        for (const char* name : {"body_f", "eyes_01", "face_m"}) {
            materials.push_back(UnlitMaterial(Colors::kWhite));
            materials.back()->SetName(name);
            materials.back()->SetMainTexture(skin);
        }
        renderer->SetSharedMaterials(materials);
        makeup->_skinnedMeshRenderer = renderer;
    }

    static Ref<Texture> Plain(Color color) { return Create<Texture2D>(Picture(1, 1, color)); }
    Ref<Texture> TextureOf(int material) const { return renderer->sharedMaterials()[material]->mainTexture(); }
    // Needs an active makeup component, because only then is the face's main texture a
    // RenderTexture.
    Color32 FaceColor() const { return Graphics::ReadPixel(*TextureOf(2).As<RenderTexture>(), 5, 5); }
    // Counts the draw calls of one frame. MakeupTest spawns no camera, so those counted come from
    // compositing the face.
    int64_t PassesOfAFrame() {
        const int64_t before = Gpu::work().drawCalls;
        Step();
        return Gpu::work().drawCalls - before;
    }

    Ref<Texture> skin = Plain(Colors::kGreen);
    Ref<SkinnedMeshRenderer> renderer = NewPart();
    Ref<AvatarMakeupRoot> makeup = renderer->gameObject()->AddComponent<AvatarMakeupRoot>();
};

TEST_F(MakeupTest, FaceLayersAreCompositedOnceAFrameAndTheOthersNever) {
    // Fetched before activation, while the renderer still has the materials it was given. Later
    // the makeup works on instances, and this one must keep its skin texture.
    const auto sharedBody = renderer->sharedMaterial();
    renderer->gameObject()->SetActive(true);
    EXPECT_TRUE(SameColor(FaceColor(), Colors::kGreen));

    const auto tan = Plain(Colors::kYellow);
    makeup->SetPartTexture(Body, tan);
    EXPECT_EQ(TextureOf(0), tan);
    EXPECT_EQ(sharedBody->mainTexture(), skin);
    EXPECT_EQ(PassesOfAFrame(), 0);

    const auto lips = Plain({1, 0, 0, 0.5f});
    makeup->SetPartTexture(Face, tan);
    makeup->SetPartTexture(Rouge, Plain(Colors::kBlue));
    makeup->SetPartTexture(Lip, lips);
    EXPECT_EQ(PassesOfAFrame(), 1);
    // Opaque blue rouge hides the yellow face, then red lips at half cover mix with it: half of
    // red and half of blue give (0.5, 0, 0.5).
    EXPECT_TRUE(SameColor(FaceColor(), Color(0.5f, 0, 0.5f)));

    // Destroys the texture behind the makeup's back. The layer must drop out by itself, and with
    // the rouge cleared too, the yellow base shows again.
    DestroyImmediate(lips);
    makeup->SetPartTexture(Rouge, nullptr);
    Step();
    EXPECT_TRUE(SameColor(FaceColor(), Colors::kYellow));
    makeup->SetPartTexture(AvatarMakeupPart{8}, tan);
    EXPECT_EQ(TakeLogged(LogType::Error, "Is Not Existed!name = 8"), 1);
}

TEST_F(MakeupTest, OpaqueBlackPaintsAndLayersAtTheirDefaultsLeaveTheFaceAlone) {
    const Picture face = FourCorners(1024);
    makeup->SetPartTexture(Face, Create<Texture2D>(face));
    renderer->gameObject()->SetActive(true);
    const auto composited = [&] { return Graphics::ReadBack(TextureOf(2)); };
    EXPECT_EQ(CountPixels(composited(), Colors::kBlack), 0);
    // Counts the pixels equal to the base picture, so a layer that tints the face even slightly by
    // default is noticed.
    const auto unchanged = [&](const Picture& picture) {
        int same = 0;
        for (size_t i = 0; i < face.pixels.size(); ++i) same += SameColor(picture.pixels[i], face.pixels[i]);
        return same;
    };
    EXPECT_EQ(unchanged(composited()), 1024 * 1024);

    // A mustache over the bottom left quarter, with half of it at half cover.
    Picture mustache(1024, 1024, Colors::kClear);
    for (int y = 0; y < 512; ++y) {
        // Half black over the blue corner leaves (0, 0, 0.5). The two strips are 256 * 512 pixels
        // each and together fill the quarter that the check of unchanged pixels leaves out.
        for (int x = 0; x < 512; ++x) mustache.at(x, y) = x < 256 ? Colors::kBlack : Colors::kBlack.WithAlpha(0.5f);
    }
    makeup->SetPartTexture(Mustache, Create<Texture2D>(mustache));
    Step();
    const Picture painted = composited();
    EXPECT_EQ(CountPixels(painted, Colors::kBlack), 256 * 512);
    EXPECT_EQ(CountPixels(painted, Color(0, 0, 0.5f)), 256 * 512);  // over the blue corner
    EXPECT_EQ(unchanged(painted), 1024 * 1024 - 512 * 512);

    // An opaque black texture is a real layer and covers the whole face. It must not be taken for
    // an empty one.
    makeup->SetPartTexture(Lip, Texture2D::blackTexture());
    Step();
    EXPECT_EQ(CountPixels(composited(), Colors::kBlack), 1024 * 1024);
    makeup->SetPartTexture(Lip, nullptr);
    makeup->SetPartTexture(Mustache, nullptr);
    Step();
    // Getting the exact picture back shows that the layers are put together from the base again,
    // not painted over the last result.
    EXPECT_EQ(unchanged(composited()), 1024 * 1024);
}

TEST_F(MakeupTest, WhatItGivesBackIsNoLongerSampledAndWhatItMadeGoesWithIt) {
    const auto materialCount = [] { return Service<ObjectStore>().FindAll(ObjectType::Of<Material>()).size(); };
    const size_t before = materialCount();
    makeup->SetPartTexture(Lip, Plain(Colors::kRed));
    renderer->gameObject()->SetActive(true);
    // Disabling hands the original texture back to the face material, while the lip layer is
    // remembered for the next time.
    makeup->SetEnabled(false);
    EXPECT_EQ(TextureOf(2), skin);
    makeup->SetEnabled(true);
    EXPECT_TRUE(SameColor(FaceColor(), Colors::kRed));
    Destroy(renderer->gameObject());
    Step(2);
    // The same count as before activation means that the material instances are gone as well.
    EXPECT_EQ(materialCount(), before);
}

TEST_F(MakeupTest, TheInstancesOfARendererBelowItGoWithTheAvatar) {
    // Moves the makeup from the part to the avatar above it, so the component and the renderer
    // whose materials it replaces sit on different objects.
    DestroyImmediate(makeup);
    const auto avatar = NewAvatar();
    avatar->gameObject()->AddComponent<AvatarMakeupRoot>()->_skinnedMeshRenderer = renderer;
    Dress(avatar, renderer);
    const int id = renderer->sharedMaterial()->GetInstanceID();  // a Ref would keep it
    Destroy(avatar->gameObject());
    Step(2);
    for (const Ref<Object>& material : Service<ObjectStore>().FindAll(ObjectType::Of<Material>()))
        EXPECT_NE(material->GetInstanceID(), id);
}

TEST_F(MakeupTest, TheCopyOfALiveAvatarOutlastsTheOriginal) {
    renderer->gameObject()->SetActive(true);
    makeup->SetPartTexture(Lip, Plain(Colors::kRed));
    // One copy is taken while the face shows a composited texture and one after it was given back.
    // Neither may depend on what the original destroys when it goes.
    const auto activeCopy = Instantiate(*renderer->gameObject());
    renderer->gameObject()->SetActive(false);
    const auto inactiveCopy = Instantiate(*renderer->gameObject());
    Destroy(renderer->gameObject());
    Step(2);
    for (const Ref<GameObject>& copy : {activeCopy, inactiveCopy}) {
        copy->SetActive(true);
        // Points the fixture's renderer at the copy, because FaceColor reads through that member.
        renderer = copy->GetComponent<SkinnedMeshRenderer>();
        EXPECT_TRUE(SameColor(FaceColor(), Colors::kRed));
        // The copy must have the plain skin as its base. Taking over the original's composited
        // texture would paint the lips twice and leave it with a texture that is gone.
        EXPECT_EQ(copy->GetComponent<AvatarMakeupRoot>()->GetPartTexture(Face), skin);
    }
}

TEST_F(MakeupTest, WithoutAFaceMaterialItReportsOnceAndDoesNothing) {
    renderer->sharedMaterials()[2]->SetName("hair");
    renderer->gameObject()->SetActive(true);
    EXPECT_EQ(TakeLogged(LogType::Exception, "needs a body, an eye and a face"), 1);
    makeup->SetPartTexture(Body, Plain(Colors::kRed));
    makeup->SetPartTexture(Lip, Plain(Colors::kRed));
    EXPECT_EQ(PassesOfAFrame(), 0);
    EXPECT_EQ(TextureOf(0), skin);
}

}  // namespace
}  // namespace Testing
