/*
 * Checks the registry of script classes and the ways in which the engine calls back into Lua. The
 * first two tests look at the order and contents of the class list and at the constructors of
 * delegates. The other two install Lua listeners that append to a global list named heard, cause
 * events from C++, step some frames and then compare the list as one string. The listeners
 * therefore have to be in place before the first event is sent.
 */
#include <SDL2/SDL_events.h>

#include "core/LuaScriptManager.h"
#include "engine/graphics/Window.h"
#include "engine/input/InputEvent.h"
#include "engine/script/Runtime.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

using Registry = EngineTest;

// The places are part of the expectation, so a class registered ahead of these shifts them and
// fails the test. Using at() turns a list that is too short into an exception.
TEST_F(Registry, OpensTheHostClassesFirstAndLeavesNoClassEmpty) {
    StartManagers();
    const auto& classes = Lua::Runtime::Of(Tavlo::Utility::DoStringEx("return {}").state()).classes();
    for (const auto& [place, name] : {std::pair(0, "Reflection"),
                                      {8, "Tavlo.YoutubeVideoPlayer"},
                                      {151, "Tavlo.UIPagedBannerScrollList"},
                                      {152, "Tavlo.StateController.StateNode"}}) {
        EXPECT_EQ(classes.at(place)->qualifiedName, name);
    }
    for (const auto& info : classes) {
        // What remains after this line has neither a base nor members in its ClassInfo. Such a
        // class must at least have an entry in its Lua table, which next() finds.
        if (info->base || !std::ranges::all_of(info->members, &Lua::ClassInfo::Members::empty)) continue;
        EXPECT_EQ(RunLua(fmt::format("return next({}) ~= nil", info->qualifiedName)), "true") << info->qualifiedName;
    }
    EXPECT_EQ(RunLua("return type(ShaderHelper.BlendMode.IntToEnum)"), "function");
}

TEST_F(Registry, DelegateConstructorsPassTheirTableFirst) {
    for (const char* type :
         {"Tavlo.GameObjectLoadCallback", "Tavlo.ResourceFileDownloadManager.ResourceFileDownloadMessageCallback",
          "Tavlo.UIDragItem.DragBeginCallback", "Tavlo.UIDragItem.DragingCallback", "Tavlo.UIDragItem.DragEndCallback",
          "Tavlo.MorvexHttpRequest.RequestGetCallBack", "Tavlo.MorvexHttpRequest.RequestDownloadCallBack",
          "Tavlo.I18N.I18nCallback", "Tavlo.ClipHole.OnClickClipHoleCallback",
          "Tavlo.QRCodeScanner.QRCodeScanResultCallback", "Tavlo.BackConfigDownLoad.CallBack_object_string_string",
          "Morvex.Canvas.WillRenderCanvases", "Morvex.Camera.CameraCallback", "Morvex.Application.LowMemoryCallback",
          "Morvex.UI.InputField.OnValidateInput", "Morvex.Events.Callback_int_LuaByteBuffer", "System.Action",
          "Glide.Tweening.Core.Getter_Color", "Morvex.MobileInput.MobileKeyboard.ChangedCallback"}) {
        // The doubled braces come out of fmt as {'a'}. That table arrives as self and 'b' as the
        // second argument, so a constructor that dropped the table or swapped the two would not
        // give "ab".
        EXPECT_EQ(RunLua(fmt::format("return {}(function(self, b) return self[1] .. b end, {{'a'}})('b')", type)), "ab")
            << type;
    }
}

TEST_F(Registry, ScriptsHearOfLogMessagesDisplaysAndResizedRectangles) {
    // The log listener raises an error after noting the message. That error is logged in turn, as
    // an exception, and the test for Warning keeps the listener from answering its own failure.
    RunLua(R"(
        heard = {}
        local function hear(text) heard[#heard + 1] = text end
        Morvex.Application.logMessageReceived:AddListener(function(message, _, type)
            if type == Morvex.LogType.Warning then hear(message) error("from the listener") end
        end)
        Morvex.Display.onDisplaysUpdated:AddListener(function() hear("display") end)
        local rect = Morvex.GameObject.New("Box"):AddComponent(Morvex.UI.Image).rectTransform
        rect.onSizeChanged:AddListener(function(size) hear(size.x .. "x" .. size.y) end)
        rect.sizeDelta = Morvex.Vector2.New(1, 2)
        rect.sizeDelta = Morvex.Vector2.New(30, 40))");
    Window::events().Invoke(SDL_Event{.type = SDL_DISPLAYEVENT});
    Log::Warning("careful");
    Step(3);
    // The rectangle was resized twice before a frame ran, yet 1x2 is missing: the listener hears
    // the last size alone.
    EXPECT_EQ(RunLua("return table.concat(heard, ' ')"), "display careful 30x40");
    EXPECT_EQ(TakeLogged(LogType::Exception, "from the listener"), 1);
}

TEST_F(Registry, AMobileFormPassesTheKeyboardOnAndKeepsItForTheNextMessage) {
    RunLua(R"(
        local Mobile = Morvex.MobileInput
        heard = {}
        local function hear(...) heard[#heard + 1] = string.format(...) end
        local function field(name, returnKey, next)
            local field = Morvex.GameObject.New(name):AddComponent(Mobile.MobileInputField)
            field.returnKey, field.next = returnKey, next
            field.onFocusChanged:AddListener(function(focus) hear("%s %s", name, focus) end)
            field.onSubmit:AddListener(function(text) hear("%s=%s", name, text) field.text = "" end)
            return field
        end
        Mobile.MobileKeyboard.onChanged:AddListener(function(open, height) hear("keyboard %s %d", open, height) end)
        local chat = field("chat", Mobile.ReturnKey.Send)
        field("name", Mobile.ReturnKey.Next, chat):SetFocus(true))");
    PostInputEvent(KeyboardHeightEvent{200});
    Step();
    // Takes the list and leaves an empty one, so each check sees what happened since the one
    // before. Sorting makes the checks independent of the order of the events.
    const auto takeHeard = [&] {
        return RunLua("local all = heard heard = {} table.sort(all) return table.concat(all, ', ')");
    };
    EXPECT_EQ(takeHeard(), "keyboard true 200, name true");

    Gestures user{*this};
    // Return in the name field submits "Pip" and moves the focus to chat. Chat sends on Return and
    // keeps the focus, so "again" needs no new tap. It arrives as "again" and not "helloagain"
    // because the submit listener empties the field.
    for (const char* text : {"Pip", "hello", "again"}) {
        user.Type(text);
        user.PressKey(KeyCode::Return);
    }
    EXPECT_EQ(takeHeard(), "chat true, chat=again, chat=hello, name false, name=Pip");

    // Hiding the keyboard must also take the focus from chat, not just report the height 0.
    RunLua("Morvex.MobileInput.MobileKeyboard.Hide()");
    Step(2);
    EXPECT_EQ(takeHeard(), "chat false, keyboard false 0");
}

}  // namespace
}  // namespace Testing
