/*
 * Checks the analytics that scripts and C++ record through TAUtils, mostly by reading back
 * analytics.jsonl. RestartAndRead() matters here because the restart writes out what is still
 * queued. The tests cover how properties combine, how the tracking status holds or drops events,
 * which automatic events appear, and how setters refuse bad values. The last two look at an
 * unwritable file and at a clock set by a time server.
 */
#include "engine/scene/Frame.h"
#include "platform/PlatformTest.h"
#include "platform/SystemInfoExtra.h"
#include "platform/TAUtils.h"
#include "platform/local/CalibratedClock.h"
#include "support/Process.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Analytics = PlatformTest;

// Tracked events go by their "event" name; a record without one, such as user_append, goes by its
// "type".
std::vector<std::string> NamesOf(const std::vector<Json>& records) {
    std::vector<std::string> names;
    for (const Json& record : records) names.push_back(record[record.Contains("event") ? "event" : "type"].AsString());
    return names;
}

TEST_F(Analytics, AnEventKeepsItsOwnPropertiesAndGainsTheOthers) {
    // The level "own" is set through a second GetPropertySetter() call, yet the event is given
    // `setter`, so the two must share their properties. The event's own level then wins over the
    // "super" stored earlier, and coins comes from the function.
    RunLua(R"(
        local TA = Tavlo.TAUtils
        TA.Initialize()
        TA.Login("42")
        TA.CalibrateTime("1000000000000")
        local setter = TA.GetPropertySetter()
        setter:SetString("channel", "store")
        setter:SetString("level", "super")
        TA.SetSupperProperties(setter)
        TA.SetDynamicSupperProperties(function(dynamic) dynamic:SetNumber("coins", 7) end)
        TA.MarkEventStartTime("won")
        TA.GetPropertySetter():SetString("level", "own")
        setter:SetDateTime("when", "2024/5/31 17:45")
        TA.TrackFirstEvent("won", setter, "once")
        TA.UserAppend("badges", {"gold", 1}))");
    const std::string androidId = SystemInfoExtra::GetReportMac();
    RunLua("Morvex.Preferences.DeleteAll()");  // the ids are not among what a script clears

    const auto records = RestartAndRead("analytics.jsonl");
    ASSERT_THAT(NamesOf(records), ElementsAre("won", "user_append"));
    const Json& properties = records[0]["properties"];
    EXPECT_EQ(Json::Array({properties["level"], properties["channel"], properties["coins"], properties["when"],
                           properties["#bundle_id"]})
                  .Dump(),
              R"(["own","store",7.0,"2024-05-31 17:45:00.000","org.example.test"])");
    EXPECT_TRUE(properties["#duration"].IsNumber());
    EXPECT_EQ(records[0]["event_id"], "once");
    // Times are in milliseconds, so the clock may have run on by up to 1000 seconds since it was
    // calibrated.
    EXPECT_NEAR(records[0]["time"].AsDouble(), 1e12, 1e6);
    EXPECT_EQ(records[1]["properties"].Dump(), R"({"badges":["gold",1]})");
    EXPECT_EQ(TAUtils::GetGuestId() + TAUtils::GetAccountId(), androidId + "42");
    EXPECT_EQ(SystemInfoExtra::GetReportMac(), androidId);
}

TEST_F(Analytics, HonoursTheTrackingStatus) {
    TAUtils::Initialize();
    TAUtils::EnableTrack(false);
    TAUtils::TrackEvent("paused", {});
    // Unlike the event tracked while disabled, which is dropped for good, this one is held back
    // and outlasts the restart without reaching the file.
    TAUtils::SetTrackStatus(TrackStatus::SaveOnly);
    TAUtils::TrackEvent("held", {});
    EXPECT_THAT(RestartAndRead("analytics.jsonl"), IsEmpty());

    // A folder in the file's place makes writing fail. The held event must survive that failure
    // and come out ahead of the new one once the folder is gone.
    Directory::Create(folder / "data/analytics.jsonl");
    TAUtils::Initialize();
    TAUtils::EnableTrack(true);
    EXPECT_EQ(TakeLogged(LogType::Exception, "analytics.jsonl"), 1);
    Directory::Delete(folder / "data/analytics.jsonl");
    TAUtils::EnableTrack(true);
    TAUtils::TrackEvent("normal", {});
    EXPECT_THAT(NamesOf(RestartAndRead("analytics.jsonl")), ElementsAre("held", "normal"));
}

TEST_F(Analytics, SendsTheAutomaticEventsThatAreSwitchedOn) {
    RunLua("Tavlo.TAUtils.Initialize() Tavlo.TAUtils.EnableAutoTrackEvents({1, 2, 5, 6})");
    Frame::ReportPause(true);
    Frame::ReportPause(false);
    Log::Write(LogType::Exception, "ouch");
    TakeLogged(LogType::Exception, "ouch");
    Restart();
    // The kinds can be given as a list or as a sum. This run has fewer switched on, so quitting
    // adds no app_end, and app_install does not come a second time.
    RunLua("Tavlo.TAUtils.Initialize() Tavlo.TAUtils.EnableAutoTrackEvents(1 + 32)");
    EXPECT_THAT(NamesOf(RestartAndRead("analytics.jsonl")),
                ElementsAre("app_install", "app_start", "app_end", "app_start", "app_crash", "app_end", "app_start"));
}

TEST_F(Analytics, BuildersGiveDefaultsAndRefuseOtherTypes) {
    RunLua("setter = Tavlo.BranchPropertySetter.New() setter:SetNumber('n', 2) setter:SetStringList('l', {'a'})");
    // The missing text gives the default d, the list gives a, and the keys come in the order they
    // were set, n and l.
    EXPECT_EQ(
        RunLua(
            "return setter:GetString('none', 'd') .. setter:GetStringList('l')[1] .. table.concat(setter:GetKeys())"),
        "danl");
    EXPECT_THAT(LuaError("setter:GetString('n')"), HasSubstr("expected text"));
    // 2023 is not a leap year, so the day does not exist; the offset below lies beyond what a date
    // can hold.
    EXPECT_THAT(LuaError("setter:SetDateTime('d', '2023-02-29')"), HasSubstr("no date"));
    EXPECT_THAT(LuaError("setter:SetDateTimeFromNow('d', 1e30, 0)"), HasSubstr("no date"));
    EXPECT_EQ(RunLua("return #setter:Clear():GetKeys()"), "0");
}

using AnalyticsThreads = PlatformTest;

TEST_F(AnalyticsThreads, AnUnwritableFolderCostsOneLine) {
    Directory::Create(folder / "data/analytics.jsonl");
    TAUtils::Initialize();
    for (int i = 0; i < 50; ++i) TAUtils::TrackEvent("lost", {});
    // Quitting first lets pending writes finish, so that the count covers the failures of all 50
    // events.
    Quit();
    EXPECT_EQ(TakeLogged(LogType::Error, "analytics.jsonl"), 1);
}

TEST_F(AnalyticsThreads, TheClockFollowsATimeServer) {
    // Answers a single NTP request. The reply returns the client's transmit time, bytes 40 to 47,
    // as its origin time, and gives the present as seconds since 1900, which is 2208988800 more
    // than since 1970. The -u option makes the port appear while the script is still waiting.
    Process server({"python3", "-u", "-c", R"(
import socket, struct
peer = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
peer.bind(("127.0.0.1", 0))
print(peer.getsockname()[1])
request, client = peer.recvfrom(48)
now = struct.pack(">II", 1_000_000_000 + 2_208_988_800, 0)
peer.sendto(bytes([0x24, 2]) + bytes(22) + request[40:48] + now + now, client)
)"});
    server.WaitForText("\n");
    CalibratedClock clock;
    clock.CalibrateWithNtp(fmt::format("127.0.0.1:{}", Strings::Trim(server.output())));
    EXPECT_TRUE(StepUntil([&] { return std::abs(clock.Now() - 1'000'000'000'000) < 100'000; }));
}

}  // namespace
}  // namespace Testing
