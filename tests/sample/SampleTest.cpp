/*
 * Takes the sample app through its life as a user would: install, update from a local web server,
 * and a visit to each page in both languages. SampleTour does the launching and navigation, while
 * the tests set up the server or environment before a launch and inspect the Lua state, the screen
 * or the log after it.
 */
#include <set>

#include "engine/base/File.h"
#include "support/Deployment.h"
#include "support/Nginx.h"
#include "support/Pixels.h"
#include "support/SampleTour.h"

namespace Testing {
namespace {

using Sample = EngineTest;

// Alpha is ignored: only red, green and blue are packed into the key.
size_t CountColors(const Picture& picture) {
    std::set<int> colors;
    for (const Color32 pixel : picture.pixels) colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    return colors.size();
}

TEST_F(Sample, IsInstalledUpdatedAndTouredInBothLanguages) {
    SampleTour tour(*this);
    tour.Launch();

    const Nginx server;
    // The published home page differs by one assignment in front, so the global `updated` exists
    // only if the second launch ran the downloaded file.
    Resources latest = {
        {"lua64/pages/home.lua", "updated = true " + File::ReadAllText(SourcePath("sample/lua64/pages/home.lua"))}};
    Deployment::Publish(server.root, server.Url(), "1.0.1", latest);
    RunLua(fmt::format(R"(
        local config = Tavlo.AppConfigManager.Instance()
        config:SetBoolean("Update", true)
        config:SetString("VersionBaseUrl", "{}"))",
                       server.Url()));
    tour.Launch();
    EXPECT_EQ(RunLua("return updated"), "true");

    for (const char* language : {"eng", "ar"}) {
        EXPECT_EQ(RunLua("return Tavlo.Utility.GetLangs()"), language);
        for (const char* page : SampleTour::kPages) {
            tour.Visit(page,
                       [&] { EXPECT_GT(CountColors(Graphics::ReadBack(nullptr)), 500u) << page << " looks empty"; });
        }
        tour.SwitchLanguage();
    }
}

TEST_F(Sample, AnUnknownPageOpensHomeAndSaysWhichPagesThereAre) {
    SampleTour tour(*this);
    setenv("TAVLO_SAMPLE_PAGE", "wrold", true);
    // The variable is read during the launch and removed afterwards, as it belongs to the whole
    // process.
    tour.Launch();
    unsetenv("TAVLO_SAMPLE_PAGE");
    std::string pages = "home";
    for (const char* page : SampleTour::kPages) pages += fmt::format(", {}", page);
    EXPECT_EQ(TakeLogged(LogType::Warning, "no page \"wrold\", so the home page opens. The pages are: " + pages + "."),
              1);
}

}  // namespace
}  // namespace Testing
