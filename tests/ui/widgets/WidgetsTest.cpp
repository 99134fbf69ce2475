/*
 * Drives the widgets by pointer, by direct calls and from Lua, and judges them by pixels, meshes
 * and their public parts. The fixture fills the content and assets first and then builds the
 * gallery, whose stored description uses them. A test draws the whole gallery, takes one widget
 * out of it with Only, or builds its own nodes. Effects over time are advanced with Step, so the
 * step counts below depend on the length of each effect.
 */
#include "engine/base/File.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Screen.h"
#include "support/CanvasFixture.h"
#include "support/Content.h"
#include "ui/effects/UIImageTransition.h"
#include "ui/effects/UISpriteGray.h"
#include "ui/panels/WidgetAccessors.h"
#include "ui/widgets/Charts.h"
#include "ui/widgets/ColorPick.h"
#include "ui/widgets/MultiplyBloodBar.h"
#include "ui/widgets/Pictures.h"

namespace Testing {
namespace {

using namespace Tavlo;
using namespace Colors;

/// The tests take their widgets from the gallery, which holds one of each.
class Widgets : public CanvasFixture {
protected:
    Widgets() {
        InstallContent(*this, {{"bars.ab/bars.atlas/plain.png", PngOf(4, 4, kWhite)}});
        StartManagers();
        for (const auto& [name, color] : {std::pair("day", Color(1, 0.8f, 0.3f)), {"night", Color(0.2f, 0.2f, 0.6f)}}) {
            assets[name] = SpriteOf(Picture(24, 24, color));
            assets[name]->SetName(name);
        }
        assets["corners"] = SpriteOf(FourCorners());
        gallery = AddStored(File::ReadAllText(SourcePath("tests/ui/widgets/gallery.json")));
    }

    /// Leaves only that widget, at the middle of the screen.
    Ref<GameObject> Only(std::string_view name) {
        const Ref<Transform> widget = gallery->transform()->Find(fmt::format("{0}/{0}", name));
        // The widget must leave the gallery before that is destroyed, or it would go with it.
        // Afterwards the gallery is gone, so children are looked up from the returned object.
        widget->SetParent(canvas->transform(), false);
        widget->SetLocalPosition({});
        DestroyImmediate(gallery);
        Step();
        return widget->gameObject();
    }

    Ref<GameObject> gallery;
};

TEST_F(Widgets, TheGalleryDrawsEveryWidgetAndEffect) {
    Screen::SetResolution(880, 1000);
    const auto bar = Child<MultiplyBloodBar>(gallery, "Health/Health");
    bar->InitBlood(28000, 30000, 3);
    ASSERT_TRUE(StepUntil([&] { return bar->nowBar->IsLoaded(); }));
    bar->ChangeBlood(-5000);
    Child<UISpriteGray>(gallery, "Grey/Grey")->SetIsGray(true);
    Child<UIExternImage>(gallery, "File/File")->SetPath(folder.Write("a.png", AsText(FourCorners(32).EncodePng())));
    Child<UIImageTransition>(gallery, "Transition/Transition")->StartTransition();
    Step(5, 0.1);
    const Picture picture = DrawFrame();
    SaveShot(picture, "widgets");

    for (const Ref<Transform>& cell : gallery->transform()->children()) {
        const Vector3 middle = cell->position();
        const Picture shown = picture.Cropped(middle.x - 60, middle.y - 50, 120, 110);
        // Of the 13200 pixels in a cell, fewer than 12900 may be white, so more than 300 must have
        // another colour.
        EXPECT_LT(CountPixels(shown, kWhite), 120 * 110 - 300) << cell->name();
    }
}

TEST_F(Widgets, TheColourPickerFollowsItsSquareAndItsBars) {
    const auto object = Only("Picker");
    const auto picker = object->GetComponent<ColorPick>();
    const auto pixelOf = [](const Ref<RawImage>& image, int x, int y) {
        return image->texture().As<Texture2D>()->picture().at(x, y);
    };
    EXPECT_EQ(picker->colorText->text(), "FF0000");
    EXPECT_EQ(pixelOf(picker->alpha, 0, 255).a, 0);
    EXPECT_EQ(pixelOf(picker->alpha, 0, 0).a, 254);

    const Vector2 square(picker->saturation->transform()->position());
    // The middle means half saturation and half value: for red, 0.5 gives 80, and 0.5 * (1 - 0.5)
    // = 0.25 gives 40 for the other two channels.
    user.Tap(square);
    EXPECT_EQ(picker->colorText->text(), "804040");
    user.Drag(square, {199, 199});
    EXPECT_EQ(picker->colorText->text(), "FF0000");
    EXPECT_EQ(Child<RectTransform>(object, "Square/Marker")->anchoredPosition(), Vector2(50, 50));

    // Saturation and value are full since the drag, so the middle of the hues, at 180 degrees,
    // gives pure cyan.
    user.Tap(Vector2(picker->hue->transform()->position()));
    EXPECT_EQ(picker->colorText->text(), "00FFFF");
    EXPECT_TRUE(SameColor(pixelOf(picker->saturation, 255, 255), kCyan));
    EXPECT_TRUE(SameColor(pixelOf(picker->hue, 0, 0), kRed));
    user.Tap(Vector2(picker->alpha->transform()->position()));
    EXPECT_EQ(RunLua("return Morvex.GameObject.Find('Picker'):GetComponent(Tavlo.ColorPick).PaintColor.a"), "0.5");
}

TEST_F(Widgets, ChartsStartAtTheTopAndRunClockwise) {
    DestroyImmediate(gallery);
    Add<UIColorDisc>({0, 0, 100, 100})->SetColors({kRed, kGreen, kBlue, kYellow});
    const auto radar = Add<UIRadarMap>({100, 100, 100, 100});
    const Picture picture = DrawFrame();
    // The disc's middle is at 50, 50. The first quarter runs from the top to the right and holds
    // 60, 60; the second, below it, holds 60, 40.
    EXPECT_TRUE(SameColor(picture.at(60, 60), kRed));
    EXPECT_TRUE(SameColor(picture.at(60, 40), kGreen));
    EXPECT_TRUE(SameColor(picture.at(150, 190), kWhite)) << "axes without entries are 1 in white";

    radar->SetItemCount(2);
    EXPECT_EQ(radar->itemCount(), 3);
    // Four axes are numbered 0 to 3, so setting 4 is ignored and reading it gives 1. Axis 1 points
    // right, and half of the radius 50 is 25. Vertex 4 is the middle with the mean colour: three
    // white and one black give 0.75.
    radar->SetItemCount(4);
    radar->SetItemValue(1, 0.5f);
    radar->SetItemValue(4, 0.5f);
    radar->SetItemColor(1, kBlack);
    Step();
    EXPECT_EQ(radar->GetItemValue(4), 1);
    EXPECT_TRUE(Near(radar->mesh().vertices[1].position, {25, 0, 0}));
    EXPECT_TRUE(SameColor(radar->mesh().vertices[4].color, Color(0.75f, 0.75f, 0.75f)));
}

TEST_F(Widgets, TheSwitcherFadesOverThePreviousSprite) {
    const auto object = Only("Switcher");
    const auto last = Child<Image>(object, "Last"), current = Child<Image>(object, "Current");
    // No sprite is called unknown, so that call leaves the fade from night to day running.
    for (const char* name : {"day", "unknown"}) object->GetComponent<SmoothImageSwitcher>()->SetImageName(name);
    // Thirty steps are about half the fade, and 35 more take it past its end, when the previous
    // sprite is let go.
    Step(30);
    EXPECT_EQ(last->sprite()->name(), "night");
    EXPECT_NEAR(current->color().a, 0.5f, 0.03f);
    Step(35);
    EXPECT_EQ(current->color(), kWhite);
    EXPECT_FALSE(last->sprite() || last->IsActive());

    object->GetComponent<SmoothImageSwitcher>()->SetImageName("night");
    Step(5);
    for (const bool shown : {false, true}) object->SetActive(shown);
    EXPECT_EQ(current->color(), kWhite) << "a fade that was cut short is finished";
}

TEST_F(Widgets, AnExternalImageIsBlackUnlessItsFileDecodes) {
    const auto image = Only("File")->GetComponent<UIExternImage>();
    // Blue sets a black image apart from one that draws nothing.
    Camera::main()->backgroundColor = kBlue;
    // The green picture comes first, so the black that follows also shows that a failed load drops
    // the old picture.
    for (const auto& [path, color] : {std::pair(folder.Write("a.png", PngOf(3, 3, kGreen)), kGreen),
                                      {folder.Write("b.png", "no picture"), kBlack},
                                      {folder / "missing.png", kBlack}}) {
        image->SetPath(path);
        EXPECT_TRUE(SameColor(DrawFrame().at(100, 100), color)) << path;
    }
}

TEST_F(Widgets, TheHealthBarCrossesBarsBothWays) {
    const auto bar = Only("Health")->GetComponent<MultiplyBloodBar>();
    const auto expectBar = [&](const char* text, float fill, size_t look) {
        EXPECT_EQ(bar->countText->text(), text);
        EXPECT_NEAR(bar->nowBar->image()->fillAmount(), fill, 0.011f);
        EXPECT_EQ(bar->nowBar->image()->color(), bar->colors[look]);
    };
    // Each bar holds 10000. Exactly 20000 is a full second bar, not an empty third. The colour
    // index is the bar's number modulo 3 in these cases, so 2 here and 0 for X3.
    bar->InitBlood(20000, 30000, 3);
    expectBar("X2", 1, 2);
    bar->InitBlood(25000, 30000, 3);
    bar->ChangeBlood(-3000);
    Step();
    expectBar("X3", 0.2f, 0);
    // The middle bar trails the loss: it starts at the old 0.5 and has come down by 0.03 after one
    // step.
    EXPECT_NEAR(bar->middleBar->image()->fillAmount(), 0.47f, 1e-4);
    EXPECT_EQ(bar->middleBar->transform()->GetSiblingIndex(), bar->nextBar->transform()->GetSiblingIndex() + 1);

    struct Case {
        float change;
        const char* text;
        float fill;
        size_t look;
    };
    // Starting from 22000, the changes give 8000, 14000, 8000 and, held at zero, 0 instead of
    // -1000. Zero still counts as the first bar.
    for (const Case test :
         {Case{-14000, "X1", 0.8f, 1}, {6000, "X2", 0.4f, 2}, {-6000, "X1", 0.8f, 1}, {-9000, "X1", 0, 1}}) {
        bar->ChangeBlood(test.change);
        Step(80);
        expectBar(test.text, test.fill, test.look);
    }
    EXPECT_FALSE(bar->middleBar->IsActive() || bar->nextBar->IsActive());

    bar->InitBlood(0, 30000, 3);
    bar->ChangeBlood(15000);
    Step(80);
    expectBar("X2", 0.5f, 2);

    RunLua("bar = Morvex.GameObject.Find('Health'):GetComponent(MultiplyBloodBar)");
    EXPECT_THAT(LuaError("bar:InitBlood(1, 1, 0)"), HasSubstr("at least one bar"));
    EXPECT_THAT(LuaError("bar:InitBlood(1, 0, 1)"), HasSubstr("full health"));
    EXPECT_THAT(LuaError("bar.useImage = true bar:InitBlood(1, 1, 1)"), HasSubstr("colorSprites"));
}

TEST_F(Widgets, AccessorsReachChildrenByPathAndAreSilentWithoutThem) {
    const auto root =
        AddStored(R"({"name": "Module", "components": {"RectTransform": {}, "UIModuleBase": {}}, "children": [
        {"name": "Item", "components": {"Image": {}, "UIDragItem": {}}},
        {"name": "Choice", "components": {"Dropdown": {"options": ["old", "older", "oldest", "ancient"], "value": 3}}},
        {"name": "Label", "components": {"Text": {"text": "several words that would wrap"}}}]})");
    RunLua("root, util = Morvex.GameObject.Find('Module').transform, Tavlo.UIUtil");
    // The chunk reads the global path that is set in front of it, writes through the accessors and
    // reads back. For a missing child the writes do nothing, and the reads give fixed defaults.
    const char* probe = R"(local module = root:GetComponent(Tavlo.UIModuleBase)
        module:SetDragType(path, 4) module:SetImageFillAmount(path, 0.25) util.SetScale(root, path, Morvex.Vector3.New(2, 2, 2))
        return table.concat({module:GetDragType(path), module:GetImageFillAmount(path), util.GetScale(root, path).x}, " "))";
    EXPECT_EQ(RunLua(std::string("path = 'Item' ") + probe), "4 0.25 2");
    EXPECT_EQ(RunLua(std::string("path = 'None' ") + probe), "-1 1 0");

    // Label exists but has none of these components, so the getters give nothing and the setters
    // must pass without an error.
    EXPECT_EQ(RunLua(R"(local module, found = root:GetComponent(Tavlo.UIModuleBase), {}
        for name in ("UrlImage QRCodeImage UIEffect UIModelContainer ItemList DragItem"):gmatch("%w+") do
            found[#found + 1] = module["Get" .. name](module, "Label") or util["Get" .. name](root, "Label")
        end
        for name in ("AsyncImage UrlImage QRCodeImage UIEffect"):gmatch("%w+") do
            module["Set" .. name](module, "Label", "a") util["Set" .. name](root, "Label", "a")
        end
        return #found)"),
              "0");

    RunLua("util.SetDropdownOptions(root, 'Choice', {'a', {}, 'c'})");
    EXPECT_THAT(Child<Dropdown>(root, "Choice")->options(), ElementsAre("a", "", "c"));
    const float width = UIUtil::GetTextPreferredWidth(root->transform(), "Label");
    // The preferred width is that of the unwrapped text, so a narrower rectangle does not change
    // it.
    UIUtil::SetSize(root->transform(), "Label", 10, 10);
    EXPECT_GT(width, 100);
    EXPECT_EQ(UIUtil::GetTextPreferredWidth(root->transform(), "Label"), width);

    user.Down({10, 10});
    user.Down({150, 40}, 1);
    // Of the two touches, the later one gives the position.
    UIUtil::SetPosToTouchPoint(root->transform(), "Item");
    EXPECT_TRUE(Near(Child<Transform>(root, "Item")->position(), {150, 40, 0}));
}

}  // namespace
}  // namespace Testing
