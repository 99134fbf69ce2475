/*
 * Exercises the editing of text stickers: saving and loading their layout, choosing one by touch,
 * dragging, stretching, scaling and turning it, and driving it from Lua. The area owns the notion
 * of a current sticker, which the newest one becomes, and its own setters act on that one. Most
 * tests create stickers, change them through the area or directly, and read the result back from
 * the sticker or from the saved JSON. Where a change is seen only after a frame, a Step comes
 * before the check.
 */
#include "engine/base/Json.h"
#include "engine/canvas/Image.h"
#include "loading/AsyncImage.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"
#include "support/Labels.h"
#include "text/RichText.h"
#include "text/stickers/UICustomTextArea.h"

namespace Testing {
namespace {

using namespace Tavlo;

// The members of a sticker without the braces, so that a test can add more keys before it closes
// the object. Keys such as font, width, scale and outline may be missing, but "outline" brings a
// need for its colour.
constexpr char kLeast[] =
    R"("text":"a","x":1,"y":2,"z":0,"angle":0,"size":20,"r":1,"g":1,"b":1,"a":1,"r1":0,"g1":0,"b1":0,"a1":1,"bg":null)";

class StickersTest : public EngineTest {
protected:
    // The set-up is a method of its own because the wheel test needs a new area after it restarts
    // the engine.
    StickersTest() { SetUpArea(); }

    void SetUpArea() {
        StartManagers();
        Spawn<EmojiManager>();
        // The label is made only to reach the parent it is put under, where the area belongs as
        // well.
        area = Spawn<UICustomTextArea>(SpawnLabel({})->transform()->parent());
        area->SetDragArea(-100, 100, 100, -100);
        area->EnableEdit(true);
    }

    Ref<UICustomTextArea> area;
    Gestures user{*this};
    const Vector2 centre{360, 640};
};

TEST_F(StickersTest, ALayoutIsPlainAsciiAndSurvivesSavingAndLoading) {
    EXPECT_EQ(area->SaveToJson(), "[]");
    // A layout names a font by its place in this pool, here 1, so the same pool must be set when
    // it is loaded.
    area->textFontPool = {Font::Default(), Create<Font>()};
    area->CreateText();
    const Ref<UICustomText> sticker = area->CreateText();
    sticker->alias = "title";
    // These setters reach the second sticker only, and the first keeps its defaults. The text
    // holds quotes, Arabic, a line break, an emoji and a control character, each of which must be
    // escaped; the emoji becomes the pair d83d and de00.
    area->SetTextStr("\"نص\"\n😀\x7f");
    area->SetTextFont(area->textFontPool[1]);
    area->SetTextAlign(TextAnchor::LowerRight);
    area->SetTextSize(51);
    area->SetTextColor({0.1f, 0.2f, 0.3f, 1});
    sticker->SetWidth(150.5f);
    sticker->SetScale(20);
    sticker->SetAngle(90);
    sticker->SetPosition({-300, 0.1f, 0});
    sticker->SetBgImage(std::nullopt, 50);
    sticker->EnableTextOutline(false, Colors::kRed, 2, 3);
    EXPECT_EQ(sticker->richText->emojiOffset().y, -5);
    EXPECT_THAT(sticker->text->text(), HasSubstr("<quad size=51"));

    const std::string saved = area->SaveToJson();
    EXPECT_THAT(
        saved,
        HasSubstr(
            R"({"alias":"title","text":"\"\u0646\u0635\"\n\ud83d\ude00\u007f","font":1,"align":8,"width":150.5,)"
            R"("scale":20,"x":-300,"y":0.1,"z":0,"angle":90,"size":51,"r":0.1,"g":0.2,"b":0.3,"a":1,)"
            R"("r1":0,"g1":0,"b1":0,"a1":1,"bg":null,"bgA":50,"outline":false,"ro":1,"go":0,"bo":0,"ao":1,"ox":2,"oy":3}])"));
    // With no font set on the area, the loaded sticker has to find its own through the index in
    // the layout.
    area->textFont = nullptr;
    area->LoadFromJson(saved);
    // The replaced sticker is gone only after a frame.
    Step();
    EXPECT_FALSE(sticker);
    EXPECT_EQ(area->SaveToJson(), saved);
    EXPECT_EQ(area->GetCurrItem(), area->GetTextNode(1));
    EXPECT_EQ(area->GetCurrItem()->bg->image()->color().a, 0.5f);
    EXPECT_EQ(RectTransform::Of(*area->GetTextNode(0))->rect().width, 100);
}

TEST_F(StickersTest, MalformedLayoutsLeaveTheAreaEmptyOrStopAtTheBadSticker) {
    const std::string good = fmt::format("{{{}}}", kLeast);
    // Each case has the layout, the stickers left afterwards and a part of the error. In the third
    // the count is 2 because the sticker for the 5 is already made when the 5 turns out to be no
    // object.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"[{", 0, ""},
        {"{}", 0, ""},
        {"[" + good + ", 5," + good + "]", 2, "not an object"},
        {R"([{"text": 1, "x": 0, "y": 0}])", 1, "\"z\""},
        {fmt::format(R"([{{{}, "outline": 1}}])", kLeast), 1, "\"ro\""}};
    for (const auto& [json, count, error] : cases) {
        // A sticker from before the load shows that even a layout that cannot be parsed clears the
        // area.
        area->CreateText();
        const std::string message = ErrorOf([&] { area->LoadFromJson(json); });
        EXPECT_EQ(message.empty(), !*error) << json;
        EXPECT_THAT(message, HasSubstr(error));
        EXPECT_EQ(area->textCount(), count) << json;
    }
    // Odd values are tolerated where missing keys are not: a font outside the pool gives none,
    // "2.5" is read as a number, "many" as 0, and the alias 7 becomes text.
    area->LoadFromJson(fmt::format(R"([{{{}, "font": 3, "scale": "2.5", "bgA": "many", "alias": 7}}])", kLeast));
    const UICustomText& sticker = *area->GetCurrItem();
    EXPECT_EQ(std::tuple(sticker.GetScale(), sticker.GetBgAlpha(), sticker.alias, !sticker.GetTextFont()),
              std::tuple(2.5f, 0, "7", true));
}

TEST_F(StickersTest, ATapMakesAStickerCurrentAndOnlyThatOneScalesAndTurns) {
    int changes = 0;
    area->onCurrTextItemChanged = [&] { ++changes; };
    const Ref<UICustomText> first = area->CreateText(), second = area->CreateText();
    first->SetTextSize(16);
    second->SetPosition({50, 0, 0});
    Step();
    // The stickers are 100 wide and 50 apart, so both cover this point and the later one wins. The
    // tap lands 25 to the left, where only the first lies, and from then on the first wins here.
    EXPECT_EQ(area->HitTest(centre.x + 25, centre.y), second);
    EXPECT_FALSE(area->HitTest(0, 0));

    user.Tap(centre - Vector2(25, 0));
    EXPECT_EQ(area->HitTest(centre.x + 25, centre.y), first);
    // Two changes come from creating the stickers and one from the tap, which also brings the size
    // of the first to the area.
    EXPECT_EQ(std::tuple(changes, area->textSize), std::tuple(3, 16));
    for (const auto& sticker : {first, second}) {
        sticker->SetScaling(true);
        sticker->SetRotating(true);
        // The current sticker stops at the upper limit of 10. The other ignores both calls
        // although its flags are set too.
        sticker->Scale(20, 0.4f, 10);
        for (int i = 0; i < 2; ++i) sticker->Rotate(10);
        EXPECT_EQ(sticker->GetScale(), sticker == first ? 10 : 1);
        EXPECT_NEAR(sticker->GetAngle(), sticker == first ? 20 : 0, 0.01);
    }
    area->RemoveCurrText();
    // The third sticker made is still number 1, so the number does not grow with each one ever
    // made.
    EXPECT_EQ(area->CreateText()->GetName(), "TextItem1");
}

TEST_F(StickersTest, DraggingAndStretchingKeepToTheDragArea) {
    const Ref<UICustomText> sticker = area->CreateText();
    // Without SetDragging this call does nothing.
    sticker->DoDrag(5, 5);
    sticker->SetDragging(true);
    // The drag runs on past the edge unseen, at 150, 120 and 90, while the sticker shows 100, 100
    // and 90. It leaves the edge only once the pointer is back inside.
    for (const auto [step, x] : {std::pair(150, 100), {-30, 100}, {-30, 90}}) {
        sticker->DoDrag(step, 0);
        EXPECT_EQ(sticker->GetPosition(), Vector3(x, 0, 0));
    }
    sticker->Stretch(10);
    EXPECT_EQ(sticker->GetWidth(), 200);
    sticker->Stretch(-10);
    EXPECT_EQ(sticker->GetWidth(), 14 + 10 + 2);
    // No Step comes between, so the height must follow the new width within the call.
    EXPECT_GT(RectTransform::Of(*sticker)->rect().height, 80) << "wrapped at once";
}

TEST_F(StickersTest, TheWheelScalesOnADesktopUnlessShiftIsHeld) {
    options.platform = RuntimePlatform::LinuxPlayer;
    // The platform takes effect with a restart, which is why the area is set up again after it.
    Restart();
    SetUpArea();
    const Ref<UICustomText> sticker = area->CreateText();
    user.Wheel(centre, 1);
    user.KeyDown(KeyCode::RightShift);
    user.Wheel(centre, 1);
    EXPECT_FLOAT_EQ(sticker->GetScale(), 0.8f);
}

TEST_F(StickersTest, ScriptsGetOutputsAndNilsAndCannotBreakAStickerThatWasNeverCreated) {
    EXPECT_EQ(RunLua(R"(
        local object = Morvex.GameObject.New("Sticker")
        object:SetActive(false)
        local sticker = object:AddComponent(Tavlo.UICustomText)
        sticker:SetText(nil); sticker:SetWidth(5); sticker:SetBgImage("", 5); sticker:SetBorderPadding(1)
        local on, color, x, y = sticker:GetTextOutline()
        return table.concat({tostring(sticker:GetText()), tostring(sticker:InArea(0, 0, 0)), tostring(on), color.a, x, y}, " "))"),
              "nil false true 0.5 1 -1");
}

}  // namespace
}  // namespace Testing
