/*
 * Runs the built program as a child process and judges it from outside, by the text it prints, its
 * exit status, its error output and the pixels it leaves. The fixture writes a small scripted
 * package into a temporary folder, and the tests then start the program on a virtual display, with
 * no display, or with no graphics driver. Printed text is the clock: a test waits for a message
 * before it resizes, grabs or stops anything, because the two processes share no other signal.
 */
#include <algorithm>

#include "engine/base/File.h"
#include "support/Deployment.h"
#include "support/Pixels.h"
#include "support/VirtualDisplay.h"

namespace Testing {
namespace {

/// The application fills the top half of the screen with red and the bottom half with blue.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // Rects count from the bottom, so y = 0 is the blue half and y = 0.5 the red one. The size
        // is printed at the third update, and a size change sets the count back to 0, so "drawn at
        // 200x100" means that three updates have run since the resize.
        const char* script = R"(
            for y, color in pairs({[0] = Morvex.Color.blue, [0.5] = Morvex.Color.red}) do
                local camera = Morvex.GameObject.New():AddComponent(Morvex.Camera)
                camera.rect, camera.backgroundColor = Morvex.Rect.New(0, y, 1, 0.5), color
            end
            Morvex.GameObject.Find("LoadingPanel"):SetActive(false)
            local app = Morvex.GameObject.FindWithTag("AppRoot"):GetComponent(Tavlo.AppRoot)
            local frames = 0
            app.onUpdateCallback = function()
                frames = frames + 1
                if frames == 3 then print("drawn at " .. Morvex.Screen.width .. "x" .. Morvex.Screen.height) end
            end
            Morvex.Screen.sizeChanged:AddListener(function() frames = 0 end)
            app.onApplicationFocus = function(focused) print("focus " .. tostring(focused)) end)";
        Deployment::WritePackage(folder, "1.0.0", {{"lua64/main.lua", script}}, "Update = False");
    }

    std::vector<std::string> Command() const {
        return {ProgramPath("tavlo"), folder / "package", "--screen",         "90x160", "--data",
                folder / "data",      "--screenshot",     folder / "last.png"};
    }

    // Pictures are indexed from the bottom left: (0, 0) must be blue and the opposite corner red,
    // which also catches a flipped image. The size is asserted first, since a smaller picture
    // would be read out of bounds.
    void ExpectHalves(const std::string& file, int width, int height) const {
        const Picture picture = Picture::Decode(File::ReadAllBytes(folder / file));
        ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(width, height));
        EXPECT_TRUE(SameColor(picture.at(width - 1, height - 1), Colors::kRed));
        EXPECT_TRUE(SameColor(picture.at(0, 0), Colors::kBlue));
    }

    TempFolder folder;
};

TEST_F(WindowTest, ShowsFramesAndFollowsSizeAndFocus) {
    const VirtualDisplay display;
    Process host(Command(), display.options());
    host.WaitForText("drawn at 90x160");
    const std::string window = display.WindowOf(host);
    // The window goes to the origin because the grab below takes 200x100 pixels from the corner of
    // the display. With --sync the command returns after the focus has arrived, so a later loss of
    // focus is a real change.
    OutputOf({"xdotool", "windowmove", window, "0", "0", "windowsize", window, "200", "100", "windowfocus", "--sync",
              window},
             display.options());
    host.WaitForText("drawn at 200x100");
    // The pointer is left out of the grab, as it could cover one of the two corners that are
    // compared.
    OutputOf({"ffmpeg", "-v", "error", "-f", "x11grab", "-draw_mouse", "0", "-video_size", "200x100", "-i",
              display.name(), "-frames:v", "1", folder / "seen.png"});
    ExpectHalves("seen.png", 200, 100);

    // The second instance has its own data folder and serves to take the focus away from the
    // first.
    Process other({ProgramPath("tavlo"), folder / "package", "--screen", "90x160", "--data", folder / "other"},
                  display.options());
    other.WaitForText("drawn at");
    OutputOf({"xdotool", "windowfocus", display.WindowOf(other)}, display.options());
    host.WaitForText("focus false");
    host.Signal(SIGTERM);
    EXPECT_EQ(host.Wait(), 0) << host.errors();
}

TEST_F(WindowTest, WithoutADisplayTheLastFrameIsStillDrawnAndSaved) {
    Process host(Command(), {.environment = {"DISPLAY=", "WAYLAND_DISPLAY="}});
    host.WaitForText("drawn at 90x160");
    // The wait has to come before the picture is read, because the screenshot belongs to the last
    // frame and is complete once the process has ended.
    host.Signal(SIGTERM);
    EXPECT_EQ(host.Wait(), 0) << host.errors();
    ExpectHalves("last.png", 90, 160);
}

TEST_F(WindowTest, AMissingDriverIsOneLine) {
    // Pointing the EGL vendor list at a file that does not exist leaves no driver to load, even on
    // a machine that has one.
    const ProgramResult result = RunProgram(
        Command(), {.environment = {"DISPLAY=", "WAYLAND_DISPLAY=", "__EGL_VENDOR_LIBRARY_FILENAMES=/none"}});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, testing::StartsWith("[error] There is no usable OpenGL ES 3 driver"));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

}  // namespace
}  // namespace Testing
