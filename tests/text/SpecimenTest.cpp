// One page with all that the text room can draw, in real emoji, for a person to look at.

#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"
#include "support/Content.h"
#include "support/Labels.h"
#include "support/Pixels.h"
#include "support/Process.h"
#include "text/RichText.h"
#include "text/TextEffects.h"
#include "text/TextUtil.h"
#include "text/TyperText.h"
#include "text/hud/HudTextMesh.h"
#include "text/stickers/UICustomTextArea.h"

namespace Testing {
namespace {

using namespace Tavlo;

// Rows are handed out from the top of the page downwards and remembered, so the test can check at
// the end that something was drawn in each of them.
class SpecimenTest : public PixelTest {
protected:
    /// The next stretch of the page, from the top.
    Ref<Text> Row(float height, std::string text = "") {
        // A rect's y is its lower edge. The first row of 80 gets y 1170, so its top is at 1250,
        // and the next of 160 gets 1170 - 12 - 160 = 998. The eleven rows of the test end at y 52,
        // so a new row or a taller one has little room left.
        rows.push_back({30, rows.empty() ? 1250 - height : rows.back().y - 12 - height, 660, height});
        const Ref<Text> label = SpawnLabel(rows.back(), std::move(text));
        label->SetFontSize(32);
        return label;
    }

    // The label starts empty because its text is to come through the RichText, which gets its
    // emoji size mode first.
    Ref<RichText> RichRow(float height, std::string text) {
        const Ref<RichText> rich = Row(height)->gameObject()->AddComponent<RichText>();
        rich->SetEmojiSizeMode(EmojiSizeMode::FontSize);
        rich->SetText(std::move(text));
        return rich;
    }

    // The position is that of the plate, and the capsule stands 1.1 below it. The yaw of 7 degrees
    // for each unit of z turns the three plates by 0, 70 and 210 degrees.
    void AddPlate(std::string name, Vector3 position) {
        SpawnShape(PrimitiveType::Capsule, UnlitMaterial({0.4f, 0.5f, 0.7f}), position - kUp * 1.1f);
        const Ref<GameObject> plate =
            Instantiate(*LoadHierarchy(Json::Parse(R"({"components": {"HudAdjust": {"_adjustNodeTrans": "#node"}},
            "children": [{"name": "node", "components": {"HudTextMesh": {"_pivot": [0.5, 0], "_outlineDistance": 1.5}}}]})")));
        plate->transform()->SetPosition(position);
        plate->transform()->SetEulerAngles({20, position.z * 7, 0});
        const auto text = plate->GetComponentInChildren<HudTextMesh>();
        text->SetFont(Font::Default());
        text->SetText(name);
    }

    std::vector<Rect> rows;
};

TEST_F(SpecimenTest, EveryKindOfTextIsDrawn) {
    constexpr Color kPaper{0.13f, 0.15f, 0.2f};
    // Seven emoji made of sixteen code points: a skin tone, a variation selector, a flag's pair, a
    // joined family and a keycap must each count as one, which the size check below relies on.
    const std::string emoji = "😀🎉👍🏽❤\uFE0F🇫🇷👨\u200D👩\u200D👧1\uFE0F\u20E3";
    // The tool writes the atlas into the source folder, so it has to run before that folder is
    // installed as content.
    OutputOf({ProgramPath("tavlo-emoji"), folder / "source/emoji.ab/emoji.atlas", emoji});
    InstallContentFolder(*this, folder / "source");
    StartManagers();
    Spawn<EmojiManager>()->LoadEmojiInfos("emoji@emoji");
    // The infos arrive over some frames, so the count is compared only once there are names.
    ASSERT_TRUE(StepUntil([] { return !EmojiManager::Instance()->GetAllEmojiNames().empty(); }));
    EXPECT_EQ(EmojiManager::Instance()->GetAllEmojiNames().size(), 7u);
    Screen::SetResolution(720, 1280);
    SpawnCamera(false, kPaper);

    Row(80,
        "Plain, <b>bold</b>, <i>italic</i>, <size=20>small</size> and <color=#ffb347>coloured</color> text. "
        "你好，世界！<b>欢迎</b>来到这里。");
    const Ref<Text> arabic = Row(160);
    arabic->SetAlignment(TextAnchor::UpperRight);
    UIUtil::SetText(*arabic,
                    "مرحبا بكم في تطبيق Tavlo World الجديد، لديك 25 رسالة (غير مقروءة) من أصدقائك. هل تريد تنزيل "
                    "التحديث [رقم ١٢٣] الآن؟ السلام عليكم ورحمة الله.");
    RichRow(40, "Emoji " + emoji + " in the line");
    RichRow(40, "شكرا 😀 <href=a><color=#6cb6ff>اضغط هنا</color></href> من فضلك 🎉")
        ->uiText()
        ->SetAlignment(TextAnchor::UpperRight);
    RichRow(84,
            "Before you go on, please <href=terms><color=#6cb6ff>Read the terms of the service and the "
            "rules</color></href> with care.");
    RichRow(40, "A message 🎉 that is far too long to fit on the one line it has")->SetWithEllipsis(true);

    const Ref<Text> styled = Row(60, "<size=48><b>Outline and gradient</b></size>");
    styled->gameObject()->AddComponent<TextGradient>()->SetColors(Colors::kYellow, {1, 0.35f, 0.1f});
    const auto outline = styled->gameObject()->AddComponent<OutlineEx>();
    outline->SetEffectColor(Colors::kWhite);
    outline->SetEffectDistance({2, 2});
    Row(44, "Underlined, spaces and all")->gameObject()->AddComponent<TextUnderline>();
    const auto typer = Row(40)->gameObject()->AddComponent<TyperText>();
    typer->SetText("The typewriter has come half way");
    // Spaces are not counted, as the typewriter test shows, so 18 of the 27 letters reach the "o"
    // of "come".
    typer->SetRenderLen(18);

    const auto area = Spawn<UICustomTextArea>(Row(150)->transform());
    const Ref<UICustomText> sticker = area->CreateText();
    area->SetTextStr("A turned sticker 🎉");
    area->SetTextSize(36);
    sticker->SetWidth(400);
    sticker->SetAngle(14);

    // This row stays empty and only claims the stretch in which the plates are seen, so that the
    // check below covers them too.
    Row(340);
    AddPlate("Near 近", {-1.5f, -3.2f, 0});
    AddPlate("Middle", {1, -6.5f, 10});
    AddPlate("Far away", {9, -12, 30});

    Step();
    const Picture page = DrawFrame();
    SaveShot(page, "text-specimen");
    for (const Rect& row : rows) {
        // This finds rows left empty, not rows drawn badly. Of the 26400 pixels in a row of 660 by
        // 40, more than 528 must differ from the paper.
        EXPECT_LT(CountPixels(page.Cropped(row.x, row.y, row.width, row.height), kPaper), 0.98 * row.width * row.height)
            << row.y;
    }
}

}  // namespace
}  // namespace Testing
