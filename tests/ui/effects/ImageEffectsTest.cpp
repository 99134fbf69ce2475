/*
 * Draws images with effect components beside them and checks pixels, vertices and materials.
 * Effects that change a material must leave shared ones as they were, so these tests compare the
 * material before, during and after. Effects that change the mesh are read from the image's vertex
 * list after one step. The last test asks the event system which points of an image can be hit.
 */
#include "engine/input/EventSystem.h"
#include "support/CanvasFixture.h"
#include "text/RichText.h"
#include "ui/effects/UIImageBounce.h"
#include "ui/effects/UIImageTransition.h"
#include "ui/effects/UISpriteGray.h"

namespace Testing {
namespace {

using namespace Tavlo;
using namespace Colors;

class ImageEffects : public CanvasFixture {
protected:
    /// The mesh of an image of 100x100 about its pivot, with these components beside it.
    const VertexList& MeshWith(const std::string& components) {
        // The object stays on the canvas, and the result refers to the mesh its image holds, not
        // to a copy.
        const auto object = AddStored(R"({"components": {)" + components + "}}");
        Step();
        return object->GetComponent<Image>()->mesh();
    }
};

TEST_F(ImageEffects, GreyReachesTheChildrenThatAllowIt) {
    const auto gray = Add<UISpriteGray>({0, 0, 200, 200});
    const auto image = AddImage({0, 0, 10, 10}, kRed, gray->transform());
    // This child is marked to be left out and stays red in each case below.
    AddImage({20, 0, 10, 10}, kRed, gray->transform())->gameObject()->AddComponent<UIIgnoreGray>();
    gray->SetIsApplyChildren(true);
    struct Case {
        bool isGray;
        float value;
        Color32 shown;
    };
    // Full red weighs 0.299 in grey, so 255 becomes 76. At a value of 0.5 each channel goes
    // halfway: 255 to 166, and 0 to 38.
    for (const Case test : {Case{true, 1, {76, 76, 76}}, {false, 1, kRed}, {true, 0.5f, {166, 38, 38}}}) {
        gray->SetGrayValue(test.value);
        gray->SetIsGray(test.isGray);
        const Picture picture = DrawFrame();
        EXPECT_TRUE(SameColor(picture.at(5, 5), test.shown));
        EXPECT_TRUE(SameColor(picture.at(25, 5), kRed));
    }
    // Drawing at 0.5 must not have written to the shared material, which other grey images use at
    // 1.
    EXPECT_EQ(UISpriteGray::grayMaterial()->GetFloat("_GrayValue"), 1);

    const auto stored =
        AddStored(R"({"components": {"Image": {"color": "#ff0000"}, "UISpriteGray": {"_grayValue": 0.5}}})");
    stored->GetComponent<UISpriteGray>()->SetIsGray(true);
    EXPECT_TRUE(SameColor(DrawFrame().at(100, 100), Color32{166, 38, 38}));

    // This object has no graphic of its own and has not been told to apply to children, so there
    // is nothing to turn grey and it warns once.
    Add<UISpriteGray>({})->SetIsGray(true);
    Step();
    EXPECT_EQ(TakeLogged(LogType::Warning, "current transform is not exist Graphics component!"), 1);
}

TEST_F(ImageEffects, ARichTextsGreyCopyIsReleased) {
    // The manager has to exist first, since the test takes the emoji material from its instance.
    Spawn<EmojiManager>();
    const auto object = AddStored(R"({"components": {"Text": {}, "RichText": {}, "UISpriteGray": {}}})");
    const auto text = object->GetComponent<Graphic>();
    object->GetComponent<UISpriteGray>()->SetIsGray(true);
    Step();
    // The grey text uses a copy with the emoji shader. Setting the value on the emoji material
    // itself would turn other texts grey too.
    const Ref<Material> copy = text->material(), emoji = EmojiManager::Instance()->GetEmojiMaterial();
    EXPECT_EQ(copy->shader(), emoji->shader());
    EXPECT_EQ(copy->GetFloat("_GrayValue"), 1);
    EXPECT_EQ(emoji->GetFloat("_GrayValue"), 0);
    Destroy(object->GetComponent<UISpriteGray>());
    Step(2);
    // The copy is destroyed along with the component that made it, and the reference then tests
    // false. The text is back on the emoji material.
    EXPECT_FALSE(copy);
    EXPECT_EQ(text->material(), emoji);
}

TEST_F(ImageEffects, BouncingMovesPixelsAndPoolsOnlyItsOwnMaterials) {
    const auto image = AddImage({20, 20, 60, 60}, kRed);
    const auto bounce = image->gameObject()->AddComponent<UIImageBounce>();
    bounce->SetIsEnable(true);
    int movedFrames = 0;
    for (int i = 0; i < 20; ++i) {
        Step(1, 0.09);
        const Picture picture = DrawFrame();
        // The undisturbed image fills its 60 by 60 area with 3600 red pixels, so another count
        // means that the effect moved some of them.
        movedFrames += CountPixels(picture.Cropped(20, 20, 60, 60), kRed) != 3600;
        EXPECT_TRUE(SameColor(picture.at(26, 26), kRed) || SameColor(picture.at(50, 26), kRed));
    }
    EXPECT_GT(movedFrames, 3);

    const Ref<Material> lent = image->material(), foreign = UISpriteGray::grayMaterial();
    // Another owner replaces the material while the effect is on. Switching the object off must
    // leave that material in place and must not put it in the effect's pool, so enabling again
    // finds the first one.
    image->SetMaterial(foreign);
    image->gameObject()->SetActive(false);
    image->gameObject()->SetActive(true);
    EXPECT_FALSE(bounce->isEnable());
    EXPECT_EQ(image->material(), foreign);
    bounce->SetIsEnable(true);
    EXPECT_EQ(image->material(), lent);
}

TEST_F(ImageEffects, TheTransitionOpensACircleFromThePivotAndRestartsWithTheMesh) {
    const auto image = AddImage({0, 0, 100, 100});
    // The sprite is one green quarter of a larger texture, so its texture coordinates do not run
    // from 0 to 1. The circle still has to be measured across the image.
    image->SetSprite(Create<Sprite>(SpriteOf(FourCorners(16))->texture(), Rect{8, 8, 8, 8}));
    image->rectTransform()->SetPivot({0, 0});
    image->rectTransform()->SetAnchoredPosition({});
    image->gameObject()->AddComponent<UIImageTransition>();
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 0);
    // One second in all. The circle from the lower left corner has passed (33, 33), about 47 away,
    // but not (42, 42), about 59 away.
    Step(10, 0.1);
    const Picture half = DrawFrame();
    EXPECT_TRUE(SameColor(half.at(33, 33), kGreen));
    EXPECT_TRUE(SameColor(half.at(42, 42), kBlack));
    Step(120);
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 100 * 100);
    // Rebuilding the mesh starts the transition again, so the image is hidden once more.
    image->SetVerticesDirty();
    Step();
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 0);
}

TEST_F(ImageEffects, MeshEffectsReworkTheQuads) {
    const std::string gradient = R"("Image": {}, "ImageGradiant": {"_firstColor": "red", "_secondColor": "blue")";
    EXPECT_EQ(MeshWith(gradient + "}").vertices[1].color, Color32(kRed));
    EXPECT_EQ(MeshWith(gradient + R"(, "_vertical": false})").vertices[2].color, Color32(kBlue));
    // With no height there is no span to blend over, and the vertex takes the first colour.
    EXPECT_EQ(MeshWith(gradient + R"(}, "RectTransform": {"sizeDelta": [9, 0]})").vertices[0].color, Color32(kRed));
    // The upper left vertex moves sideways by its height above the pivot times the tangent of the
    // angle: -50 + 50 = 0. The slope is applied although the component is disabled.
    EXPECT_TRUE(
        Near(MeshWith(R"("Image": {}, "ImageSloping": {"_slopeAngle": 45, "enabled": false})").vertices[1].position,
             {0, 50, 0}));
    EXPECT_EQ(MeshWith(R"("Image": {}, "TextureMask": {})").vertices[3].uv1, Vector4(1, 0, 0, 0));

    assets["tile"] = SpriteOf(Picture(40, 100));
    const VertexList& tiles = MeshWith(R"("Image": {"sprite": "tile"}, "ImageTileSpace": {"_space": 10})");
    ASSERT_EQ(tiles.count(), 12);
    // Each tile has four vertices, and the left edges lie 50 apart: a width of 40 and a space of
    // 10.
    EXPECT_EQ(Vector3(tiles.vertices[0].position.x, tiles.vertices[4].position.x, tiles.vertices[8].position.x),
              Vector3(-60, -10, 40));

    const VertexList& rim = MeshWith(R"("Image": {}, "EdgeShadow": {})");
    ASSERT_EQ(rim.count(), 20);
    EXPECT_EQ(rim.indices.size(), 18u * 3);
    // The rim is 6 wide, so this vertex lies at -50 - 6. At a corner the rim is round, and its
    // middle lies 6 times the cosine of 45 degrees, 4.243, out on both axes.
    EXPECT_TRUE(Near(rim.vertices[9].position, {-56, 50, 0}));
    EXPECT_TRUE(Near(rim.vertices[18].position, {54.243f, -54.243f, 0}));
}

TEST_F(ImageEffects, APolygonDecidesWhereItsImageIsHit) {
    AddStored(
        R"({"components": {"NoneRectangleImage": {}, "PolygonCollider2D": {"points": [[-50, -50], [0, 50], [50, -50]]}}})");
    Step();
    // On screen the triangle has its corners at (50, 50), (100, 150) and (150, 50). The second
    // point is within the image's rectangle but left of the slanted side.
    EXPECT_EQ(EventSystem::RaycastAll({100, 140}).size(), 1u);
    EXPECT_THAT(EventSystem::RaycastAll({60, 140}), IsEmpty());
}

}  // namespace
}  // namespace Testing
