/*
 * Types, taps and drags in a single text field and checks its text, caret, events and pixels. The
 * constructor ends by tapping the field, so every test starts with it focused and the caret ready.
 * The listeners added there record each submit and each end of editing in the order they occur,
 * and the tests compare that list as a whole. Settings and text carry over from one step of a test
 * to the next.
 */
#include "engine/canvas/text/Caret.h"
#include "engine/canvas/text/InputField.h"
#include "engine/graphics/Screen.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "support/Gestures.h"
#include "support/Labels.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using enum KeyCode;

class InputFieldTest : public PixelTest {
protected:
    InputFieldTest() {
        Screen::SetResolution(240, 100);
        SpawnCamera();
        label = SpawnLabel({20, 20, 200, 60});
        field = label->gameObject()->AddComponent<InputField>();
        // Without a transition the field does not tint its graphic, so colours in the picture stay
        // as given.
        field->SetTransition(Selectable::Transition::None);
        field->SetTextComponent(label);
        field->onEndEdit.AddListener([this](const std::string& text) { events.push_back("end " + text); });
        field->onSubmit.AddListener([this](const std::string& text) { events.push_back("submit " + text); });
        Step();
        // The field covers x 20 to 220 and y 20 to 80, which leaves a margin on the screen where
        // nothing may be drawn and where a tap falls outside it.
        user.Tap({100, 70});
    }

    // Quitting ends the editing, which the listeners record.
    ~InputFieldTest() override { Quit(); }

    /// On the screen, while nothing has scrolled.
    Vector2 CaretPoint(int position) {
        // The caret's rectangle is in the label's own space and has to be carried over to the
        // screen before it can be tapped.
        return label->transform()->TransformPoint({Caret::RectAt(label->Generate(), position).center(), 0});
    }

    Gestures user{*this};
    Ref<Text> label;
    Ref<InputField> field;
    // The listeners write here, so editing has to end in the destructor's body, while this list
    // still exists.
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, EditsWholeCharactersAndEndsBySubmitEscapeOrAPressOutside) {
    const Ref<Text> placeholder = SpawnLabel({}, "Name");
    field->SetPlaceholder(placeholder);
    ASSERT_TRUE(field->isFocused() && TouchScreenKeyboard::visible());
    user.Type("<b>你😀e\u0301z");
    EXPECT_FALSE(placeholder->enabled());
    // From before the z, the first Backspace removes the e together with its accent and the second
    // the whole emoji. Delete at the start takes the opening bracket, which leaves b>你z.
    for (const KeyCode key : {LeftArrow, Backspace, Backspace, Home, Delete, Return}) user.PressKey(key);
    EXPECT_FALSE(field->isFocused() || TouchScreenKeyboard::visible());

    field->ActivateInputField();
    user.Type("!");
    user.PressKey(Escape);
    EXPECT_TRUE(field->wasCanceled());

    field->ActivateInputField();
    user.PressKey(A, LeftControl);
    user.PressKey(Delete);
    user.Tap({5, 5});
    // Return gives a submit and then an end. Escape drops the exclamation mark and ends with the
    // earlier text, and the press outside ends with the emptied one.
    EXPECT_THAT(events, ElementsAre("submit b>你z", "end b>你z", "end b>你z", "end "));
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, SelectsByDraggingAndUsesTheClipboardButNeverForAPassword) {
    user.Type("hello world");
    field->selectionColor = Colors::kBlue;
    user.Drag(CaretPoint(6), CaretPoint(11));
    EXPECT_GT(CountPixels(DrawFrame(), Colors::kBlue), 500);
    // The selected word is cut, the caret goes to the start and the word is pasted there.
    for (const KeyCode key : {X, Home, V}) user.PressKey(key, LeftControl);
    EXPECT_EQ(field->text(), "worldhello ");

    field->SetContentType(InputField::ContentType::Password);
    for (const KeyCode key : {A, C}) user.PressKey(key, LeftControl);
    // Copying from a password leaves the clipboard as it was, with the word from the earlier cut.
    EXPECT_EQ(Clipboard::text(), "world");
    EXPECT_EQ(label->units(), std::u16string(11, u'•'));
}

TEST_F(InputFieldTest, FiltersAndLimitsWhatIsTypedOrSet) {
    using enum InputField::ContentType;
    // The same text goes through each type. Numbers keep a minus only in front and a single point,
    // an address keeps one @, and the line break is lost in all of them.
    const std::tuple<InputField::ContentType, const char*> cases[] = {
        {Standard, "-1.a5.@字@-"}, {IntegerNumber, "-15"},     {DecimalNumber, "-1.5"},
        {Alphanumeric, "1a5"},     {EmailAddress, "-1.a5.@-"}, {Pin, "15"}};
    for (const auto& [type, expected] : cases) {
        field->SetContentType(type);
        field->SetText("-1.a5.\n@字@-");
        EXPECT_EQ(field->text(), expected);
    }
    field->SetCharacterLimit(4);
    field->onValidateInput = [](const std::string&, int, int character) {
        return character == 'x' ? 0 : character == 'a' ? 'A' : character;
    };
    user.Type("xa😀");
    // The text was 15 from the last case. The x is refused and the a replaced. The emoji needs two
    // UTF-16 units, which would make five where four are allowed, so it is left out whole.
    EXPECT_EQ(field->text(), "15A");
}

TEST_F(InputFieldTest, ShowsArabicJoinedFromTheRightWithTheCaretFollowing) {
    user.Type("سلام abc");
    EXPECT_EQ(label->mesh().count(), 4 * (3 + 3 + 1)) << "a ligature, three letters and the caret";
    // Positions 0 to 4 run leftwards through the Arabic word. The Latin letters lie to its left
    // but run rightwards, so 8 is right of 7 and still left of 4.
    EXPECT_GT(CaretPoint(0).x, CaretPoint(4).x);
    EXPECT_LT(CaretPoint(7).x, CaretPoint(8).x);
    EXPECT_LT(CaretPoint(8).x, CaretPoint(4).x);
    user.Tap(CaretPoint(1));
    Step(60);
    user.Tap(CaretPoint(1));
    EXPECT_EQ(field->caretPosition(), 1);
    // The arrow moves the caret as seen on the screen: to the right in Arabic is towards the start
    // of the text.
    user.PressKey(RightArrow);
    EXPECT_EQ(field->caretPosition(), 0);
    SaveShot(DrawFrame(), "input-arabic");
}

TEST_F(InputFieldTest, ScrollsToTheCaretAndDrawsNothingOutsideItsRectangle) {
    user.Type("a text that is far too long for this field");
    Picture frame = DrawFrame();
    // Two strips of 20 by 100 beside the field must be entirely black.
    EXPECT_EQ(CountPixels(frame.Cropped(0, 0, 20, 100), Colors::kBlack) +
                  CountPixels(frame.Cropped(220, 0, 20, 100), Colors::kBlack),
              4000);
    EXPECT_TRUE(SameColor(frame.at(219, 68), Colors::kWhite)) << "the caret";

    field->SetLineType(InputField::LineType::MultiLineNewline);
    field->SetText("");
    for (const char* line : {"one", "two", "three", "four"}) {
        user.Type(line);
        user.PressKey(Return);
    }
    for (const KeyCode key : {UpArrow, End, UpArrow}) user.PressKey(key);
    // The lines start at 0, 4, 8 and 14, and the caret at 19, on the empty last line. Up leads to
    // 14, End to 18 and Up again to the nearest place in the line above, 8 + 4.
    EXPECT_EQ(field->caretPosition(), 12);
    frame = DrawFrame();
    // The strip above the field stays black, so no line is drawn over its upper edge.
    EXPECT_EQ(CountPixels(frame.Cropped(0, 80, 240, 20), Colors::kBlack), 4800);
}

TEST_F(InputFieldTest, SurvivesListenersThatRewriteOrDestroyIt) {
    field->onValueChanged.AddListener([&](const std::string& text) {
        if (text == "ab") field->SetText("");
        if (text == "c") DestroyImmediate(field->gameObject());
    });
    // The b makes the listener clear the text, so the c arrives alone and has the field destroyed
    // in the middle of its own event. The d then finds no field and must do no harm.
    for (const char* text : {"a", "b", "c", "d"}) user.Type(text);
    EXPECT_THAT(events, ElementsAre("end c"));
    EXPECT_FALSE(TouchScreenKeyboard::visible());
}

}  // namespace
}  // namespace Testing
