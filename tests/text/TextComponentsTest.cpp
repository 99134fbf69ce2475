/*
 * Checks the components that sit beside a text and change it: gradient, outline, underline,
 * typewriter, numbered styles, translation and the rich text that stands in for an input field.
 * Most tests add components to one shared label, step a frame so that its mesh is rebuilt, and
 * then read vertices, pixels or properties. The meshes hold six vertices or indices for each
 * glyph, with the copies made by effects before the glyphs themselves. Styles come from installed
 * content and need their manager, while translations come from a Lua callback.
 */
#include "engine/canvas/text/InputField.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "support/Content.h"
#include "support/Labels.h"
#include "support/Pixels.h"
#include "text/InputFieldPartners.h"
#include "text/RichText.h"
#include "text/TextEffects.h"
#include "text/TextStyle.h"
#include "text/TyperText.h"

namespace Testing {
namespace {

using namespace Tavlo;

class TextComponentsTest : public PixelTest {
protected:
    template <class T>
    Ref<T> Add() {
        return label->gameObject()->AddComponent<T>();
    }

    // Two glyphs in a box of 64 by 64, which leaves no room for a third line at the default size
    // of 20.
    Ref<Text> label = SpawnLabel({0, 0, 64, 64}, "ab");
};

TEST_F(TextComponentsTest, OutlinePutsEightCopiesBehindTheGradientOfEachGlyph) {
    Add<TextGradient>()->SetColors({1, 0, 0, 0.2f}, Colors::kBlue);
    const Ref<OutlineEx> outline = Add<OutlineEx>();
    outline->SetEffectColor(Color32(0, 0, 0, 100));
    Step();
    const auto& vertices = label->mesh().vertices;
    // Two glyphs of six vertices make 12, for eight copies and the text itself. The text comes
    // last, from vertex 96, so it is drawn over its outline.
    ASSERT_EQ(vertices.size(), 9u * 12);
    // The diagonals are shortened to 0.707, so all eight copies lie at distance 1.
    const Vector2 offsets[] = {{.707f, -.707f}, {.707f, .707f}, {-.707f, -.707f}, {-.707f, .707f},
                               {0, -1},         {0, 1},         {-1, 0},          {1, 0}};
    for (size_t copy = 0; copy < 8; ++copy) {
        EXPECT_TRUE(Near(Vector2(vertices[copy * 12].position - vertices[96].position), offsets[copy]));
        // The outline's alpha is scaled by that of the glyph: 100 * 0.2 = 20.
        EXPECT_EQ(vertices[copy * 12].color.a, 20);
    }
    // Vertex 102 starts the second glyph and is red again, so the gradient begins anew in each
    // glyph; 104 is at its blue end.
    EXPECT_EQ(vertices[102].color, Color32(255, 0, 0, 51));
    EXPECT_EQ(vertices[104].color, Color32(Colors::kBlue));
    // Only the part out of range is cut, from 1000 to 600.
    outline->SetEffectDistance({1000, -5});
    EXPECT_EQ(outline->effectDistance(), Vector2(600, -5));
}

TEST_F(TextComponentsTest, UnderlineRunsUnbrokenUnderSpacesAndPastMarkup) {
    SpawnCamera();
    label->SetText("a <color=red>b</color> c");
    Add<TextUnderline>();
    // Pixels count from the bottom and the text hangs from the top, so the baseline lies one
    // ascent below 64. The strip of two rows beneath it holds the bar alone, as no letter here
    // reaches below the line.
    const int baseline = 64 - label->font()->GetAscent(20);
    const Picture bar = DrawFrame().Cropped(0, baseline - 4, 64, 2);
    EXPECT_GT(CountPixels(bar, Colors::kRed), 20);
    // Two rows over the whole width of the text leave no gap under a space and no extra length for
    // the tags.
    EXPECT_EQ(CountPixels(bar, Colors::kRed) + CountPixels(bar, Colors::kWhite), 2 * label->preferredWidth());
}

TEST_F(TextComponentsTest, TypewriterRevealsGlyphsAndTheirShadowsOneByOne) {
    Add<Shadow>();
    const Ref<TyperText> typer = Add<TyperText>();
    // One mark for each quad, '#' when its first vertex can be seen. Five glyphs with their
    // shadows give ten marks, the shadows first.
    const auto shown = [&] {
        std::string quads;
        const VertexList& mesh = label->mesh();
        for (size_t i = 0; i < mesh.indices.size(); i += 6) quads += mesh.vertices[mesh.indices[i]].color.a ? '#' : '.';
        return quads;
    };
    typer->SetText("<color=red>ab</color> cde");
    EXPECT_EQ(typer->text(), "abcde");
    // The first glyph needs longer than 0.05 seconds. The two frames of 0.3 after it would have
    // time for more, yet each reveals one.
    Step(1, 0.05);
    EXPECT_EQ(shown(), "..........");
    Step(2, 0.3);
    EXPECT_EQ(shown(), "##...##...") << "one a frame at most";
    typer->SetRenderLen(99);
    Step();
    EXPECT_TRUE(typer->IsTyperTextFinish() && typer->renderLen() == 5);
    EXPECT_EQ(shown(), "##########");

    typer->SetText("a\nb\ntruncated");
    Step(1, 0.11);
    // The third line does not fit, so only "a" and "b" have quads, and "a" is shown together with
    // its shadow.
    EXPECT_EQ(shown(), "#.#.");
}

TEST_F(TextComponentsTest, StylesAreLoadedOnceByNumberAndSwitchTheEffectsThatAreThere) {
    // The number 2 is there twice, and the first entry must win.
    InstallContent(*this, {{"ui.ab/Styles.json", R"({"components": {"TextStyleList": {"_textStyleList": [
        {"id": 2, "fontSize": 30, "color": "#ff000010", "hasOutline": true, "outlineColor": "#0000ff"},
        {"id": 2, "fontSize": 40}]}}})"}});
    StartManagers();
    const Ref<OutlineEx> outline = Add<OutlineEx>();
    const Ref<Shadow> shadow = Add<Shadow>();
    const Ref<TextStyle> style = Add<TextStyle>();
    // Set before there is a manager, the alpha leaves the label alone but is remembered. It later
    // replaces the 0x10 of the style's colour, which gives 0.5.
    style->SetAlpha(50);
    EXPECT_EQ(label->color(), Colors::kWhite) << "no manager";

    Spawn<TextStyleManager>()->LoadTextStyleInfos("Styles@ui");
    ASSERT_TRUE(StepUntil([] { return TextStyleManager::GetTextStyleInfo(2)->fontSize == 30; }));
    style->SetId(2);
    EXPECT_EQ(std::tuple(label->fontSize(), label->color(), outline->effectColor()),
              std::tuple(30, Color(1, 0, 0, 0.5f), Colors::kBlue));
    EXPECT_TRUE(outline->enabled() && !shadow->enabled());
    // No style has this number, so the defaults apply: size 20 and no effects.
    style->SetId(7);
    EXPECT_TRUE(label->fontSize() == 20 && !outline->enabled());
}

TEST_F(TextComponentsTest, TranslationComesFromTheScripts) {
    // The results are joined by bars. A key gives empty text when there is no callback or when the
    // callback returns nil. Arabic comes out in joined letter forms and in visual order, and the
    // object then has a UIArabicText that the script never added.
    EXPECT_EQ(RunLua(R"(
        local object = Morvex.GameObject.Find("Text")
        local i18n, shown = object:AddComponent(Tavlo.I18N), {}
        local function show(key) i18n.key = key; shown[#shown + 1] = i18n.text.text end
        show("hello")
        Tavlo.I18N.i18nCallback = Tavlo.I18N.I18nCallback(function(key) return ({hello = "Hi", arabic = "نص"})[key] end)
        show("hello"); show("unknown"); show("arabic")
        return table.concat(shown, "|") .. tostring(object:GetComponent(Tavlo.UIArabicText) ~= nil))"),
              "|Hi||\uFEBA\uFEE7true");
}

TEST_F(TextComponentsTest, ThePartnerShowsTheRichTextUnlessADesktopFieldIsBeingEdited) {
    for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}) {
        options.platform = platform;
        Restart();
        const Ref<InputField> field = Spawn<InputField>();
        field->SetTextComponent(SpawnLabel({0, 0, 64, 64}));
        const Ref<RichText> rich = Spawn<RichText>();
        field->gameObject()->AddComponent<InputFieldRichTextPartner>()->SetRichText(rich);
        field->ActivateInputField();
        field->SetText("typed");
        Step(2);
        EXPECT_EQ(rich->gameObject()->activeSelf(), platform == RuntimePlatform::Android);
        // One of the two texts is shown at a time, never both or neither.
        EXPECT_NE(field->textComponent()->gameObject()->activeSelf(), rich->gameObject()->activeSelf());
        field->DeactivateInputField();
        Step();
        // Once editing ends, both platforms show the rich text with what was typed.
        EXPECT_TRUE(rich->gameObject()->activeSelf() && !field->textComponent()->gameObject()->activeSelf());
        EXPECT_EQ(rich->uiText()->text(), "typed");
    }
}

}  // namespace
}  // namespace Testing
