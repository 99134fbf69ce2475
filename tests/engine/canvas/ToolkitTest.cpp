/*
 * Runs a user interface written in Lua, first inside the test process and then in the real program
 * on a virtual display. The Lua side reports where controls are and prints what happened, and the
 * tests tap at those points and compare the printed text. In the window test the program is a
 * separate process, so its output is the only sign of progress, and the test waits for certain
 * lines before it sends more input.
 */
#include <sstream>

#include "engine/base/File.h"
#include "engine/graphics/Screen.h"
#include "support/Deployment.h"
#include "support/Gestures.h"
#include "support/Pixels.h"
#include "support/VirtualDisplay.h"

namespace Testing {
namespace {

std::string ToolkitScript() { return File::ReadAllText(SourcePath("tests/engine/canvas/toolkit.lua")); }

// Reads the first two numbers and ignores what follows, so the rest of a longer output may be
// passed in.
Vector2 ParsePoint(std::string text) {
    Vector2 point;
    std::istringstream(std::move(text)) >> point.x >> point.y;
    return point;
}

class Toolkit : public PixelTest {
protected:
    void Build(int width, int height) {
        Screen::SetResolution(width, height);
        // The replaced print collects its lines in one Lua global, each ended by a semicolon,
        // which tests can read back later.
        RunLua("printed = '' print = function(line) printed = printed .. line .. ';' end " + ToolkitScript());
        Step();
    }
    Vector2 PointOf(std::string_view name, float fraction = 0.5f) {
        return ParsePoint(RunLua(fmt::format("return PointOf('{}', {})", name, fraction)));
    }

    Gestures user{*this};
};

TEST_F(Toolkit, AScreenBuiltFromLuaFitsBothPhones) {
    Build(720, 1280);
    for (const auto [width, height] : {std::pair(720, 1280), {1080, 2400}}) {
        Screen::SetResolution(width, height);
        const Picture picture = DrawFrame();
        const Vector2 save = PointOf("Save", 0.1f);
        // Both screens use the same factor from their width, so the greater height of the second
        // does not stretch the button: 64 becomes 96.
        EXPECT_NEAR(save.y, 64.f * width / 720, 1);
        EXPECT_TRUE(SameColor(picture.at(save.x, save.y), Color(0.36f, 0.38f, 0.94f)));
        SaveShot(picture, fmt::format("toolkit-{}x{}", width, height));
    }
}

TEST_F(Toolkit, ADropdownOpensAboveAllAndClosesByChoiceOrByATapBeside) {
    Build(360, 640);
    user.Tap(PointOf("Language control"));
    SaveShot(DrawFrame(), "toolkit-dropdown");
    user.Tap(PointOf("Item 1"));
    EXPECT_EQ(RunLua("return Morvex.GameObject.Find('Language control/Label'):GetComponent(Morvex.UI.Text).text"),
              "简体中文");

    user.Tap(PointOf("Language control"));
    user.Tap(PointOf("Save"));
    // With the list open, the tap on Save only closed it; the button must not have been clicked by
    // the same tap.
    EXPECT_EQ(RunLua("return printed"), "chose 1;");
    EXPECT_FALSE(GameObject::Find("Dropdown List"));
    user.Tap(PointOf("Save"));
    EXPECT_EQ(RunLua("return printed"), "chose 1;clicked Save;");
}

TEST(ToolkitWindow, AUserClicksDragsAndTypesInTheRealWindow) {
    constexpr int kHeight = 640;
    // Line buffering matters because the output is not read from a terminal and could otherwise be
    // held back. The word ready is printed last, so once it is seen the positions are there too.
    const std::string script = ToolkitScript() + R"(
        io.stdout:setvbuf("line")
        local app, frames = Morvex.GameObject.FindWithTag("AppRoot"):GetComponent(Tavlo.AppRoot), 0
        app.onUpdateCallback = function()
            frames = frames + 1
            if field.isFocused then print("focused") end
            if frames ~= 3 then return end
            print(("save %s\nfrom %s\nto %s\nname %s\nready"):format(
                PointOf("Save"), PointOf("Track", 0.6), PointOf("Track", 0.2), PointOf("Name control")))
        end)";
    // Folder and display are declared before the process, so they are destroyed after it.
    const TempFolder folder;
    Deployment::WritePackage(folder, "1.0.0", {{"lua64/main.lua", script}}, "Update = False");

    const VirtualDisplay server;
    const ProcessOptions display = server.options();
    Process host({ProgramPath("tavlo"), folder / "package", "--screen", "360x640", "--data", folder / "data"}, display);
    host.WaitForText("ready");

    const std::string window = server.WindowOf(host);
    const auto moveTo = [&](const std::string& name, std::vector<std::string> then) {
        // The added line break lets a name match only at the start of a line, even the first. The
        // numbers begin after the name, the break and a space, hence + 2.
        const std::string output = "\n" + host.output();
        const Vector2 point = ParsePoint(output.substr(output.find("\n" + name + " ") + name.size() + 2));
        // The command is completed in front: the pointer moves first and then does what was
        // passed, if anything. The window counts y from the top, the interface from the bottom.
        then.insert(then.begin(), {"xdotool", "mousemove", "--window", window, fmt::format("{}", point.x),
                                   fmt::format("{}", kHeight - point.y)});
        OutputOf(then, display);
    };
    OutputOf({"xdotool", "windowfocus", "--sync", window}, display);

    moveTo("save", {"click", "1"});
    host.WaitForText("clicked Save", 30);
    moveTo("from", {"mousedown", "1"});
    moveTo("to", {});
    // The button is released only after the program has reported the new volume, which proves that
    // it followed the pointer while held.
    host.WaitForText("volume 2", 30);
    moveTo("to", {"mouseup", "1"});
    moveTo("name", {"click", "1"});
    // Keys sent before the field has the focus would not reach it.
    host.WaitForText("focused", 30);
    OutputOf({"xdotool", "type", "Noor 7"}, display);
    OutputOf({"xdotool", "key", "Return"}, display);
    host.WaitForText("typed Noor 7", 30);

    host.Signal(SIGTERM);
    // An exit code of 0 means the program handled the signal and shut down by itself.
    EXPECT_EQ(host.Wait(), 0);
}

}  // namespace
}  // namespace Testing
