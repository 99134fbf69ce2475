/*
 * Checks the viewers that show models and effects inside a panel, largely by counting exact
 * colours. Models are unlit cubes, so their pixels keep the pure colour, and the small screen
 * makes sizes easy to convert: 400 units are 40 pixels. ViewerTest supplies the panel and the
 * simulated finger, and ContainerTest adds a container whose offset puts the model 4 units away.
 */
#include "character/Panels.h"
#include "character/viewers/UIModelViewport.h"
#include "character/viewers/ViewerAccessors.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/graphics/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/postprocess/PostProcessVolume.h"
#include "support/Content.h"
#include "support/Gestures.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Tavlo;

/// One pixel is ten units of the blue panel.
class ViewerTest : public PixelTest {
protected:
    ViewerTest() {
        Screen::SetResolution(72, 128);
        panel = SpawnCameraPanel(Colors::kBlue);
        Step();
    }

    static Ref<GameObject> NewModel(Color color) {
        const auto model = SpawnShape(PrimitiveType::Cube, UnlitMaterial(color))->gameObject();
        model->SetLayer(Layers::NameToLayer("UIModel"));
        return model;
    }

    Ref<PanelBehaviour> panel;
    Gestures user{*this};
};

TEST_F(ViewerTest, RendererSortsWithItsPanelAndIsClippedByMasks) {
    const auto mask = SpawnWidget<RectMask2D>(panel->root(), {200, 100}, {100, 0});
    const auto viewer = SpawnWidget<UIModelRenderer>(mask->transform(), {200, 100});
    const auto model = NewModel(Colors::kRed);
    const auto hidden = Spawn<MeshRenderer>(model->transform());
    hidden->gameObject()->SetActive(false);
    viewer->SetModelScale(400);
    viewer->SetModel(model);
    // Set after the model, so the panel's new order has to be passed on, to the inactive child as
    // well: 100 gives 102.
    panel->SetSortingOrder(100);
    EXPECT_EQ(hidden->sortingOrder, 102);
    EXPECT_EQ(hidden->sortingLayerID, panel->canvas()->sortingLayerID());
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kRed), 40 * 40);

    // The mask measures 200 by 100 units, so 20 by 10 pixels of the 40 by 40 cube remain.
    viewer->SetEnableClip(true);
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kRed), 20 * 10);
    viewer->SetEnableClip(false);
    EXPECT_FALSE(hidden->HasPropertyBlock());

    viewer->_enableDragRotate = true;
    // The drag starts on the viewer, which spans x 36 to 56, and keeps turning the model beyond
    // it: 30 pixels give -30 degrees, read back as 330.
    user.Drag({40, 64}, {70, 64}, 2);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 330, 0.01f);
}

TEST_F(ViewerTest, RendererOutsideAnyPanelPlacesItsModelAndSkipsTheSorting) {
    const auto viewer = Spawn<UIModelRenderer>();
    const auto model = NewModel(Colors::kRed);
    model->GetComponent<Renderer>()->sortingOrder = 7;
    viewer->SetModel(model);
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0, -1));
    EXPECT_EQ(model->GetComponent<Renderer>()->sortingOrder, 7);
    EXPECT_EQ(viewer->GetSortingOrder(), 0);
}

TEST_F(ViewerTest, EffectContainersLoadReuseAndGiveBack) {
    InstallContent(*this, {{"fx.ab/Rain.json", R"({"children": [{"components": {"ParticleSystem": {}}}]})"},
                           {"fx.ab/Bird.json", R"({"components": {"SkeletonAnimation": {}}})"}});
    StartManagers();
    const auto rain = SpawnWidget<UIEmojiRainContainer>(panel->root(), {100, 100});
    const auto arrives = [&](const Ref<UIEffectContainer>& container) {
        return StepUntil([&] { return container->model() != nullptr; });
    };
    rain->SetAssetId("Bird@fx");
    // Replaces the first asset before it has arrived. The model that comes must be Rain, since
    // Bird has no ParticleSystem.
    RunLua(
        "Morvex.GameObject.Find('Panel'):GetComponent(Tavlo.PanelBehaviour)"
        ":SetUIEffect('Root/UIEmojiRainContainer', 'Rain@fx')");
    ASSERT_TRUE(arrives(rain));
    const auto particles = rain->model()->GetComponentInChildren<ParticleSystem>();
    EXPECT_EQ(static_cast<int32_t>(particles->randomSeed()), -1983341115);
    EXPECT_EQ(particles->shape.scale, Vector3(0.1f, 5, 2));
    EXPECT_TRUE(particles->isPlaying());

    rain->SetAssetId("Rain@fx");
    ASSERT_TRUE(arrives(rain));
    EXPECT_EQ(particles->randomSeed(), 2006169052u) << "the same instance, from the cache";
    rain->SetEnabled(false);
    Step();
    // A Ref turns false once its object is destroyed, so the disabled container has not kept its
    // instance alive.
    EXPECT_FALSE(particles);

    const auto bird = SpawnWidget<UISpineEffectContainer>(panel->root(), {100, 100});
    // The name is set before there is a model and has to be kept until one arrives.
    bird->SetAnimationName("fly");
    bird->SetAssetId("Bird@fx");
    ASSERT_TRUE(arrives(bird));
    const auto player = bird->model()->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(player->animationName(), "fly");
    bird->SetAssetId("Missing@fx");
    // The old model's animation is cleared at once, without waiting for the load of Missing to
    // fail.
    EXPECT_EQ(player->animationName(), "");
    EXPECT_TRUE(StepUntil([&] { return TakeLogged(LogType::Error, "Load Effect Failed!!assetId = Missing@fx") > 0; }));
    TakeLogged(LogType::Error, "Missing");

    // The container is destroyed right after its request, and the frames that follow give a late
    // load the chance to meet a container that is gone.
    bird->SetAssetId("Rain@fx");
    DestroyImmediate(bird->gameObject());
    Step(3);
}

TEST_F(ViewerTest, ViewportDrawsItsStageIntoItsRectangle) {
    // Takes number 0 despite its empty rectangle, so the viewport under test gets number 1 and a
    // stage at 10,200,0, to which the offset adds z = 3.
    SpawnWidget<UIModelViewport>(panel->root(), {});
    const auto viewport = SpawnWidget<UIModelViewport>(panel->root(), {360, 640}, {180, 0});
    const auto model = NewModel(Colors::kRed);
    viewport->SetScale(3);
    viewport->SetOffset({0, 0, 3});
    viewport->SetModel(model);
    EXPECT_EQ(model->transform()->parent()->name(), "ModelViewportRoot_1");
    EXPECT_EQ(model->transform()->position(), Vector3(10, 200, 3));
    const Picture picture = DrawFrame();
    EXPECT_EQ(CountPixels(picture, Colors::kRed), 36 * 64);
    EXPECT_TRUE(SameColor(picture.at(70, 64), Colors::kRed));

    user.Drag({40, 64}, {70, 64}, 2);
    EXPECT_EQ(viewport->angles().y, 150);
    viewport->SetEnabled(false);
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kRed), 0);
    // The viewport takes its model with it when it is destroyed.
    Destroy(viewport->gameObject());
    Step(2);
    EXPECT_FALSE(model);
}

class ContainerTest : public ViewerTest {
protected:
    ContainerTest() { container->SetOffset({0, 0, 4}); }

    // Initialised after the base constructor has run, so `panel` exists, and before this class's
    // constructor body, which uses the container.
    Ref<UIModelContainer> container = SpawnWidget<UIModelContainer>(panel->root(), {400, 400});
};

TEST_F(ContainerTest, TheDoubleRenderRebuildsTransparencyAlsoUnderGrading) {
    // Red at alpha 0.5 is (0.5, 0, 0) over black and (1, 0.5, 0.5) over white. The difference of
    // 0.5 gives the alpha back, and over the blue panel the result is (0.5, 0, 0.5). Pixel 18,46
    // is inside the container but off the model, so it must stay pure blue.
    container->SetModel(NewModel({1, 0, 0, 0.5f}));
    Picture picture = DrawFrame();
    EXPECT_TRUE(SameColor(picture.at(36, 64), Color(0.5f, 0, 0.5f)));
    EXPECT_TRUE(SameColor(picture.at(18, 46), Colors::kBlue));

    const auto volume = Spawn<PostProcessVolume>();
    volume->gameObject()->SetLayer(Layers::NameToLayer("UIWorld"));
    volume->isGlobal = true;
    // Halves the red from 0.5 to 0.25 while the blue stays at 0.5: neither the alpha nor the panel
    // behind may be graded.
    volume->profile()->colorGrading = std::make_shared<ColorGrading>(ColorGrading{-2.2f});
    picture = DrawFrame();
    EXPECT_TRUE(SameColor(picture.at(36, 64), Color(0.25f, 0, 0.5f)));
    EXPECT_TRUE(SameColor(picture.at(18, 46), Colors::kBlue));
}

TEST_F(ContainerTest, TargetsFollowTheRectangleAndTheModeAndAreNotShownOnceGivenBack) {
    container->SetModel(NewModel(Colors::kRed));
    // 305 units are 30.5 pixels, which become 30, and an empty side still gets 1 pixel.
    container->rectTransform()->SetSizeDelta({305, 0});
    EXPECT_EQ(container->whiteCamera()->targetTexture->size(), Vector2(30, 1));
    container->rectTransform()->SetSizeDelta({400, 400});

    const Ref<Material> material = container->GetComponent<RawImage>()->material();
    container->SetDoubleRender(false);
    EXPECT_FALSE(material || container->whiteCamera()->enabled() || container->whiteCamera()->targetTexture);
    EXPECT_TRUE(SameColor(DrawFrame().at(36, 64), Colors::kRed));

    container->SetEnabled(false);
    // Choosing the mode while disabled must not create targets; they would be held by a container
    // that shows nothing.
    container->SetDoubleRender(true);
    EXPECT_FALSE(container->blackCamera()->targetTexture);
    EXPECT_EQ(CountPixels(DrawFrame(), Colors::kBlue), 72 * 128);
}

TEST_F(ContainerTest, TouchesReachTheStage) {
    const auto model = NewModel(Colors::kRed);
    model->AddComponent<BoxCollider>();
    container->SetModel(model);
    Vector2 dragged;
    container->dragCallback = [&](float x, float y) { dragged += Vector2(x, y); };
    Step(2);
    user.Drag({20, 60}, {50, 80}, 2);
    EXPECT_EQ(dragged, Vector2(30, 20));

    const Ref<Camera> camera = panel->worldCamera();
    EXPECT_TRUE(container->HitTest({36, 64}, camera, {model->layer()}));
    EXPECT_FALSE(container->HitTest({36, 64}, camera, {0}));
    // Pixel 54 is inside the container, which reaches to 56, but beside the cube.
    EXPECT_FALSE(container->HitTest({54, 64}, camera, {model->layer()}));

    // The target at 70 is held to the container's edge at 56, which is 12.5 degrees off the axis.
    // The model keeps its distance of 4 from the camera, so x is 4 * sin(12.5 degrees) = 0.87, not
    // the 0.89 of a flat plane. The call computes the move and leaves the model where it is.
    const Vector3 move = container->ScreenToModelMove({70, 64}, {36, 64}, camera, *model->transform(), true);
    EXPECT_NEAR(move.x, 4 * std::sin(12.5f * Math::kDeg2Rad), 0.01f) << "as far as the rectangle's edge";
    EXPECT_EQ(model->transform()->localPosition(), Vector3());
}

TEST_F(ContainerTest, DestroyedWithAModelItReportsAndStillCleansUp) {
    container->SetModel(NewModel(Colors::kRed));
    // Gathered before the destruction, because the container cannot be asked for them afterwards.
    const Ref<Object> owned[] = {container->modelRoot(), container->whiteCamera(),
                                 container->GetComponent<RawImage>()->material()};
    Destroy(container->gameObject());
    Step(2);
    EXPECT_EQ(TakeLogged(LogType::Error, "Model Is Not NULL!!! path = Panel/Root/UIModelContainer"), 1);
    for (const Ref<Object>& object : owned) EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Testing
