/*
 * Builds small scenes on a canvas and compares the drawn pixels with what raycasts, IsShown, batch
 * counts and mesh sizes report. The screen is 200 by 200 and black where nothing is drawn, so
 * areas can be checked by counting pixels of one colour. Child rectangles are given relative to
 * their parent's lower left corner. Most scenes are changed step by step within a test, so later
 * expectations depend on the settings left by earlier ones.
 */
#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/input/EventSystem.h"
#include "support/CanvasFixture.h"

namespace Testing {
namespace {

using namespace Colors;
using Drawing = CanvasFixture;

// Gives the frontmost object under the point, or null when nothing is hit, so a result can serve
// both as a comparison and as a yes or no.
Ref<GameObject> HitAt(Vector2 point) {
    const auto hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

TEST_F(Drawing, HierarchyAndSortingDecideWhatIsSeenAndHit) {
    const auto red = AddImage({0, 0, 50, 50}, kRed), green = AddImage({0, 0, 50, 50}, kGreen);
    // Drawing and hit testing must agree on the order, so both are asked about the same point
    // after each change.
    const auto expectFront = [&](const Ref<Image>& image) {
        EXPECT_TRUE(SameColor(DrawFrame().at(20, 20), image->color()));
        EXPECT_EQ(HitAt({20, 20}), image->gameObject());
    };
    expectFront(green);
    red->transform()->SetAsLastSibling();
    expectFront(red);

    const auto nested = green->gameObject()->AddComponent<Canvas>();
    // A sorting order alone changes nothing in a nested canvas; it takes effect only once override
    // sorting is on.
    nested->SetSortingOrder(1);
    expectFront(red);
    nested->SetOverrideSorting(true);
    expectFront(green);
    nested->SetEnabled(false);
    expectFront(red);
    // With red gone the whole screen must be black: a disabled nested canvas hides its graphics
    // and does not hand them to the canvas above.
    DestroyImmediate(red->gameObject());
    EXPECT_EQ(CountPixels(DrawFrame(), kBlack), 200 * 200);
}

TEST_F(Drawing, MasksClipAndGroupsFadeWithoutRebuildingMeshes) {
    const auto outer = Add<RectMask2D>({10, 10, 60, 60});
    const auto inner = Add<RectMask2D>({40, 40, 100, 100}, outer->transform());
    const auto image = AddImage({-100, -100, 400, 400}, kWhite, inner->transform());
    // The outer mask covers 10 to 70 and the inner one, placed 40 further in, 50 to 150. They
    // share 50 to 70, a square of 20.
    EXPECT_EQ(CountPixels(DrawFrame(), kWhite), 20 * 20);
    EXPECT_TRUE(HitAt({60, 60}));
    EXPECT_FALSE(HitAt({90, 90}));
    const uint32_t builds = image->meshVersion();

    // Without the outer mask the inner one alone clips, leaving its full 100 by 100. White at half
    // alpha over black then counts as grey.
    outer->SetEnabled(false);
    const auto group = outer->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(CountPixels(DrawFrame(), kGray), 100 * 100);
    EXPECT_FALSE(HitAt({60, 60}));
    // Ignoring the groups above undoes both their fade and their block on raycasts for everything
    // under the inner mask.
    inner->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(CountPixels(DrawFrame(), kWhite), 100 * 100);
    EXPECT_TRUE(HitAt({60, 60}));
    // Clipping, fading and masking changed several times, yet none of it may cause the image's
    // vertices to be built again.
    EXPECT_EQ(image->meshVersion(), builds);
}

TEST_F(Drawing, AGraphicIsShownWhereItLeavesAPixelAsTheDrawingDoes) {
    // Each case makes a white image over the black screen. Whether that pixel lies on the screen is not asked.
    struct Case {
        const char* name;
        std::function<Ref<Image>()> make;
        bool shown, onScreen = true;
        // Edge-on to the canvas, it leaves pixels only where the camera sees it in perspective.
        bool needsDepth = false;
    };
    const auto turned = [&](float degrees) {
        // The inner lambda runs after this call has returned, so it holds its own copy of the
        // angle.
        return [=, this] {
            const auto image = AddImage({-100, -100, 200, 200});
            image->rectTransform()->SetAnchors(Vector2(0.5f), Vector2(0.5f));
            // The middle lies at x 40. At 89.9 degrees a width of 200 shrinks to about 0.35, from
            // 39.83 to 40.17, which reaches no pixel centre in a view without perspective.
            image->rectTransform()->SetAnchoredPosition({-60, 0});
            image->transform()->SetLocalEulerAngles({0, degrees, 0});
            return image;
        };
    };
    // A sliver 100 long turned 45 degrees about z, its middle at (x, 100). Centres of pixels lie on lines where x - y
    // is whole, 0.71 apart across the sliver: one whose middle is half way between them covers none.
    const auto sliver = [&](float width, float x) {
        // With its middle at x 100.5 the nearest lines of centres are 0.35 away, while a width of
        // 0.3 reaches only 0.15 to each side. At x 100 a line runs through the middle.
        return [=, this] {
            const auto image = AddImage({x - width / 2, 50, width, 100});
            image->transform()->SetLocalEulerAngles({0, 0, 45});
            return image;
        };
    };
    // Tipped back, it lies below the camera, and runs from behind it into the distance.
    const auto pastTheCamera = [&] {
        const auto image = AddImage({-100, -300, 200, 600});
        image->rectTransform()->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        image->rectTransform()->SetAnchoredPosition({0, -60});
        image->transform()->SetLocalEulerAngles({90, 0, 0});
        return image;
    };
    // One side of the mask is moved in by far more than any mask's size here, so nothing inside
    // can remain visible.
    const Vector4 allClipped(0, 0, 0, 1e4);
    // Pixels are judged by their centres, at halves. Clipped to 40 to 40.4, an image misses 40.5;
    // one from 10.6 to 11.4 lies between 10.5 and 11.5, while one from 10.2 to 10.8 covers 10.5.
    const Case cases[] = {
        {"whole", [&] { return AddImage({10, 10, 50, 50}); }, true},
        {"off the screen", [&] { return AddImage({300, 10, 50, 50}); }, true, false},
        {"clipped away",
         [&] {
             // The offset of -90 from the mask at 100 puts the image at 10 to 60: on the screen,
             // but wholly outside the mask.
             return AddImage({-90, -90, 50, 50}, kWhite,
                             AddRect({100, 100, 50, 50})->gameObject()->AddComponent<RectMask2D>()->transform());
         },
         false},
        {"partly clipped",
         [&] { return AddImage({-30, -30, 50, 50}, kWhite, Add<RectMask2D>({40, 40, 50, 50})->transform()); }, true},
        {"clipped to no pixel centre",
         [&] { return AddImage({-30, -30, 30.4f, 50}, kWhite, Add<RectMask2D>({40, 40, 50, 50})->transform()); },
         false},
        {"under a mask on its own object",
         [&] {
             // A mask clips what lies below it in the hierarchy, not the graphic on its own
             // object.
             const auto image = AddImage({10, 10, 50, 50});
             image->gameObject()->AddComponent<RectMask2D>()->SetPadding(allClipped);
             return image;
         },
         true},
        {"in a canvas of its own order below a mask",
         [&] {
             const auto mask = Add<RectMask2D>({10, 10, 50, 50});
             mask->SetPadding(allClipped);
             const auto nested = Add<Canvas>({0, 0, 50, 50}, mask->transform());
             // Overriding the sorting takes the nested canvas out of the reach of masks above it.
             nested->SetOverrideSorting(true);
             return AddImage({0, 0, 50, 50}, kWhite, nested->transform());
         },
         true},
        {"in a canvas below a mask that is outside every canvas",
         [&] {
             const auto mask = Spawn<RectMask2D>();
             mask->SetPadding(allClipped);
             // This canvas has no canvas above it, so it needs the render mode, camera and
             // distance of the fixture's canvas to be seen in the same view.
             const auto outer = Spawn<Canvas>(mask->transform());
             outer->SetRenderMode(canvas->renderMode());
             outer->SetWorldCamera(canvas->worldCamera());
             outer->SetPlaneDistance(canvas->planeDistance());
             return AddImage({10, 10, 50, 50}, kWhite, outer->transform());
         },
         true},
        {"scaled to nothing",
         [&] {
             const auto image = AddImage({10, 10, 50, 50});
             image->transform()->SetLocalScale({1, 0, 1});
             return image;
         },
         false},
        {"of no size", [&] { return AddImage({10, 10, 0, 0}); }, false},
        {"between two pixel centres", [&] { return AddImage({10.6f, 10, 0.8f, 50}); }, false},
        {"over one pixel centre", [&] { return AddImage({10.2f, 10, 0.6f, 50}); }, true},
        {"a sliver turned between pixel centres", sliver(0.3f, 100.5f), false},
        {"a thinner sliver turned between pixel centres", sliver(0.01f, 100.5f), false},
        {"a sliver turned over pixel centres", sliver(0.3f, 100), true},
        {"a line turned over pixel centres", sliver(0, 100), false},
        {"fainter than 8 bits show",
         [&] {
             // An alpha of 0.001 is about a quarter of one step in 255 and rounds to nothing; the
             // 0.004 of the next case is just over one step.
             const auto image = AddImage({10, 10, 50, 50});
             image->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.001f);
             return image;
         },
         false},
        {"faint", [&] { return AddImage({10, 10, 50, 50}, kWhite.WithAlpha(0.004f)); }, true},
        {"edge-on off centre", turned(90), true, true, true},
        {"nearly edge-on off centre", turned(89.9f), true, true, true},
        {"partly behind the camera", pastTheCamera, true, true, true},
    };
    const Ref<Camera> camera = Camera::main();
    camera->fieldOfView = 60;
    const struct {
        const char* name;
        RenderMode mode;
        bool perspective;
    } views[] = {{"over the screen", RenderMode::ScreenSpaceOverlay, false},
                 {"orthographic camera", RenderMode::ScreenSpaceCamera, false},
                 {"perspective camera", RenderMode::ScreenSpaceCamera, true}};
    for (const auto& [view, mode, perspective] : views) {
        SCOPED_TRACE(view);
        canvas->SetRenderMode(mode);
        canvas->SetWorldCamera(camera);
        camera->orthographic = !perspective;
        // At 60 degrees and distance 10 the view is about 11.5 high, so 200 canvas units are 11.5
        // in the world. The tipped image of 600 then reaches about 17 to each side of the canvas
        // plane, which puts its near end behind the camera.
        canvas->SetPlaneDistance(perspective ? 10 : 50);
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            const Ref<Image> image = each.make();
            // The tolerance of 0 matters for the faint image, which differs from black by a single
            // step.
            const bool drawn = CountPixels(DrawFrame(), kBlack, 0) < 200 * 200;
            const bool shown = each.shown && (perspective || !each.needsDepth);
            EXPECT_EQ(image->IsShown(), shown);
            // An image beyond the screen's edge still counts as shown, though no pixel can prove
            // it, so the comparison with the drawing is left out there.
            if (each.onScreen) EXPECT_EQ(drawn, shown);
            // Some cases put masks or canvases above the image, and one builds outside the canvas.
            // Climbing to the topmost object made by the case removes all of it, so the next case
            // starts from a black screen.
            Ref<Transform> top = image->transform();
            while (top->parent() && top->parent() != canvas->transform()) top = top->parent();
            DestroyImmediate(top->gameObject());
        }
    }
}

TEST_F(Drawing, BatchesMergePastWhatTheyDoNotOverlap) {
    const auto sprite = SpriteOf(Picture(2, 2, kBlue));
    // Red bars and blue sprites are added in turn, but no bar overlaps a sprite added before it.
    // All the bars can therefore be drawn first and all the sprites after them, in 2 batches
    // instead of 20.
    for (float y = 0; y < 100; y += 10) {
        AddImage({0, y, 50, 10}, kRed);
        AddImage({10, y, 10, 10})->SetSprite(sprite);
    }
    EXPECT_EQ(CountPixels(DrawFrame(), kBlue), 1000);
    EXPECT_EQ(canvas->batchCount(), 2);

    // The green square lies over the sprites of the lower five rows, so it cannot join the bars
    // beneath them and needs a third batch.
    AddImage({0, 0, 50, 50}, kGreen);
    EXPECT_EQ(CountPixels(DrawFrame(), kBlue), 500);
    EXPECT_EQ(canvas->batchCount(), 3);
}

TEST_F(Drawing, ACameraCanvasCoversItsViewAndSortsWithRenderers) {
    const auto image = AddImage({20, 40, 60, 30}, kRed);
    const Ref<Camera> camera = Camera::main();
    camera->transform()->SetEulerAngles({10, 30, 0});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(90);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_EQ(CountPixels(DrawFrame(), kRed), 60 * 30);
        EXPECT_EQ(HitAt({25, 45}), image->gameObject());
        const auto local =
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*image->rectTransform(), {25, 45}, camera);
        // The image's middle is at (50, 55), and the local point is measured from there: 25 - 50
        // and 45 - 55.
        EXPECT_TRUE(Near(local.value(), {-25, -10}, 0.05f));
    }

    // The cube's centre is at 50, nearer to the camera than the canvas at 90, and it covers the
    // image while its sorting order is the higher one.
    const auto glass = SpawnShape(PrimitiveType::Cube, UnlitMaterial({0, 1, 0, 0.999f}),
                                  camera->transform()->TransformPoint({0, 0, 50}), Vector3(60));
    glass->sortingOrder = 1;
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 0);
    // The cube is still nearer, so the image can only come back because sorting order outranks
    // distance.
    canvas->SetSortingOrder(2);
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 60 * 30);
}

TEST_F(Drawing, AWorldCanvasIsAnObjectOfTheScene) {
    const auto image = AddImage({0, 0, 100, 100}, kRed);
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->transform()->SetPosition({});
    canvas->transform()->SetLocalScale(Vector3(0.005f));
    // At this scale 100 units are 0.5 in the world and 50 pixels on the screen. The canvas is
    // centred on the origin, so its lower left quarter, the image, fills pixels 50 to 100.
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 50 * 50);
    EXPECT_EQ(HitAt({75, 75}), image->gameObject());
    EXPECT_TRUE(image->IsShown());
    // Turned a quarter about the world's up, with the camera turned as it is around it, it is drawn and shown as
    // before.
    const Ref<Camera> camera = Camera::main();
    // Whether or not a camera is named for its events.
    canvas->SetWorldCamera(nullptr);
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 50 * 50);
    EXPECT_TRUE(image->IsShown());
    const Quaternion quarter = Math::Euler({0, 90, 0});
    const Vector3 aside(100, 0, 0);
    canvas->transform()->SetPosition(aside);
    canvas->transform()->SetRotation(quarter);
    // The camera is carried around with the canvas, keeping their relative placement, so the
    // picture must not change at all.
    camera->transform()->SetPosition(aside + quarter * camera->transform()->position());
    camera->transform()->SetRotation(quarter * camera->transform()->rotation());
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 50 * 50);
    EXPECT_TRUE(image->IsShown());
    // In world space the canvas obeys the camera's culling mask like other objects in the scene.
    Camera::main()->cullingMask = 0;
    EXPECT_EQ(CountPixels(DrawFrame(), kRed), 0);
}

TEST_F(Drawing, SlicedAndTiledImagesKeepTheirBorders) {
    Picture framed(8, 8, kRed);
    framed.Paste(Picture(4, 4, kGreen), 2, 2);
    const auto image = AddImage({0, 0, 30, 12});
    image->SetSprite(SpriteOf(framed, Vector4(2)));
    // A border of 2 leaves 26 by 8 for the centre, and its tile is 4 by 4: 7 columns, the last one
    // cut, by 2 rows. That makes 14 centre quads, 14 along top and bottom, 4 at the sides and 4
    // corners, 36 in all.
    for (const auto [type, quads] : {std::pair(Image::Type::Sliced, 9), {Image::Type::Tiled, 9 * 4}}) {
        image->SetType(type);
        EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 26 * 8);
        EXPECT_EQ(image->mesh().count(), quads * 4);
    }
    image->SetFillCenter(false);
    EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 0);

    image->SetFillCenter(true);
    // The image is still tiled, so its number of quads grows with its size. Empty, negative, huge
    // and undefined sizes must all end in a mesh of bounded size.
    for (const float size : {0.f, -5.f, 1e30f, std::nanf("")}) {
        image->rectTransform()->SetSizeDelta(Vector2(size));
        Step();
        EXPECT_LT(image->mesh().count(), 100'000);
    }
}

TEST_F(Drawing, FilledImagesShowTheirShareFromTheirOrigin) {
    using enum Image::FillMethod;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        glm::ivec2 shown, hidden;
    };
    const auto image = AddImage({0, 0, 100, 100});
    image->SetType(Image::Type::Filled);
    // The last case starts at the bottom and turns 225 degrees counterclockwise, past the right
    // and the top to the upper left diagonal. (40, 90) lies just before that edge and (10, 60)
    // beyond it.
    for (const Case test : {Case{Horizontal, 1, true, 0.25f, {90, 50}, {60, 50}},
                            {Vertical, 0, true, 0.25f, {50, 10}, {50, 40}},
                            {Radial90, 0, true, 0.5f, {10, 90}, {90, 10}},
                            {Radial180, 0, false, 0.5f, {90, 50}, {10, 50}},
                            {Radial360, 2, true, 0.25f, {80, 80}, {20, 80}},
                            {Radial360, 0, false, 0.625f, {40, 90}, {10, 60}}}) {
        image->SetFillMethod(test.method);
        image->SetFillOrigin(test.origin);
        image->SetFillClockwise(test.clockwise);
        image->SetFillAmount(test.amount);
        const Picture picture = DrawFrame();
        // Slanted edges cut through pixels, so the count may miss the exact share by a little.
        EXPECT_NEAR(CountPixels(picture, kWhite), 10000 * test.amount, 60);
        EXPECT_TRUE(SameColor(picture.at(test.shown.x, test.shown.y), kWhite));
        EXPECT_TRUE(SameColor(picture.at(test.hidden.x, test.hidden.y), kBlack));
    }
}

TEST_F(Drawing, ASpriteIsUprightAndItsShadowLiesBehindIt) {
    const auto image = AddImage({20, 20, 80, 40});
    image->SetSprite(SpriteOf(FourCorners()));
    image->SetPreserveAspect(true);
    const auto shadow = image->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(kGray);
    shadow->SetEffectDistance({10, -10});
    const Picture picture = DrawFrame();
    EXPECT_TRUE(SameColor(picture.at(45, 55), kRed));
    EXPECT_TRUE(SameColor(picture.at(75, 25), kWhite));
    // The image's rectangle ends at y 20, so only the shadow, moved 10 right and 10 down, can
    // colour this point. The white at (75, 25), where the two overlap, shows that it stays behind.
    EXPECT_TRUE(SameColor(picture.at(85, 15), kGray));
    shadow->SetEnabled(false);
    EXPECT_TRUE(SameColor(DrawFrame().at(85, 15), kBlack));
}

TEST_F(Drawing, ABrokenMeshIsLoggedAndTheRestIsDrawn) {
    struct Vandal : MeshEffect {
        // An image's plain quad has 4 vertices, so index 99 refers to none.
        void ModifyMesh(VertexList& mesh) override { mesh.AddTriangle(0, 1, 99); }
    };
    AddImage({0, 0, 10, 10}, kRed)->gameObject()->AddComponent<Vandal>();
    AddImage({20, 0, 10, 10}, kGreen);
    // Only the 100 green pixels remain: the broken image is dropped whole, including its valid
    // triangles, and its neighbour is not affected.
    EXPECT_EQ(CountPixels(DrawFrame(), kBlack), 200 * 200 - 100);
    EXPECT_EQ(TakeLogged(LogType::Exception, "triangle"), 1);
}

}  // namespace
}  // namespace Testing
