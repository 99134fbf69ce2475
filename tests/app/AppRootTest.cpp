/*
 * Tests the component that runs the packaged main script and passes the engine's events to
 * callbacks that the script sets on it. Start packs a script into lua.pak and adds the component
 * to a tagged object, by which the script finds it. The tests then step frames or report events,
 * and compare what the script logged or counted.
 */
#include "app/AppRoot.h"
#include "core/VirtualFilePackage.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class Root : public EngineTest {
protected:
    Ref<Tavlo::AppRoot> Start(std::string_view script) {
        const std::string main =
            fmt::format("app = Morvex.GameObject.FindWithTag('AppRoot'):GetComponent(Tavlo.AppRoot) {}", script);
        folder.Write("data/RuntimeFiles/lua.pak",
                     AsText(Tavlo::VirtualFilePackage::Build({{"lua64/main.lua", ToBytes(main)}})));
        const Ref<GameObject> object = GameObject::New();
        // The tag has to be there before the component, since the first line of main looks the
        // object up by it.
        object->SetTag("AppRoot");
        return object->AddComponent<Tavlo::AppRoot>();
    }
};

TEST_F(Root, ForwardsEveryEventInOrder) {
    Start(R"(
        for _, name in ipairs({"onInitCallback", "onStartCallback", "onFixedUpdateCallback", "onUpdateCallback",
                "onLateUpdateCallback", "onApplicationFocus", "onApplicationPause", "onLowMemory", "onApplicationQuit"}) do
            app[name] = function(...)
                local words = {name}
                for _, value in ipairs({...}) do
                    words[#words + 1] = type(value) == "number" and ("%.2f"):format(value) or tostring(value)
                end
                Tavlo.Utility.LogWarning(table.concat(words, " "))
            end
        end
        Morvex.Time.timeScale = 0.5)");
    Step(1, 0.01);
    Step(1, 0.04);
    Frame::ReportFocus(false);
    Frame::ReportPause(true);
    Application::lowMemory().Invoke();
    Quit();

    std::vector<std::string> events;
    for (const LogLine& line : logLines()) {
        if (line.type == LogType::Warning) events.push_back(line.message);
    }
    // At a time scale of 0.5 the second step's 0.04 s count as 0.02 s. Only then does the scaled
    // clock pass the fixed step of 0.02 s, so the one fixed update comes in that frame, ahead of
    // its update.
    EXPECT_THAT(events,
                ElementsAre("onInitCallback", "onStartCallback", "onUpdateCallback 0.01 0.01 0.01 0.01",
                            "onLateUpdateCallback", "onFixedUpdateCallback 0.02 0.02 0.04 0.03",
                            "onUpdateCallback 0.02 0.03 0.04 0.05", "onLateUpdateCallback", "onApplicationFocus false",
                            "onApplicationPause true", "onLowMemory", "onApplicationQuit"));
}

TEST_F(Root, ReportsScriptErrorsOnceAndRunsOn) {
    const Ref<Tavlo::AppRoot> root = Start(R"(
        reports, frames = {}, 0
        app.onAppliactionException = function(message, trace)
            reports[#reports + 1] = message .. trace
            error("the reporter is broken too")
        end
        app.onInitCallback = function() error("never called") end
        app.onLateUpdateCallback = function() frames = frames + 1 end
        Tavlo.Utility.LogError("only an error")
        error("main is broken"))");
    Step(2);
    // With the component gone the next exception must not reach the reporter, so the count of
    // reports stays at 1.
    DestroyImmediate(root);
    Log::Write(LogType::Exception, "too late");

    EXPECT_EQ(RunLua("return #reports .. ' ' .. frames"), "1 2");
    EXPECT_THAT(RunLua("return reports[1]"), HasSubstr("main.lua:10: main is brokenstack traceback:"));
    // The three are the error of main, the reporter's own, which is logged but not reported again,
    // and the late one.
    EXPECT_EQ(TakeLogged(LogType::Exception, "broken") + TakeLogged(LogType::Exception, "too late"), 3);
    EXPECT_EQ(TakeLogged(LogType::Error, "only an error"), 1);
}

}  // namespace
}  // namespace Testing
