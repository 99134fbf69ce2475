/*
 * Checks the reports sent to a server and the link data kept on the device. The fixture points the
 * engine at a scripted server, so a test can compare the received body, address and signature with
 * values worked out on its own. Tests wait for a log line that marks success or failure before
 * they look at the outcome. Crash reports and link events are read back from files after a
 * restart.
 */
#include "engine/base/Preferences.h"
#include "engine/http/Url.h"
#include "platform/BranchManager.h"
#include "platform/PlatformTest.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using namespace Tavlo;

class Reports : public PlatformTest {
protected:
    // The server member exists before this body runs, so its address is known. The engine is
    // already running by then, and the restart makes it use the settings.
    Reports() {
        options.settings["ReportOrigin"] = _server.Url();
        options.settings["AttributionKey"] = "0123456789abcdeF";
        Restart();
    }

    ScriptedServer _server;
};

TEST_F(Reports, AnAttributionReportIsSignedAsTheServerExpects) {
    folder.Write("data/RuntimeFiles/config.ini", "Channel = store");
    RunLua(R"(Tavlo.ZLAttrReporter.SetLDY("x") Tavlo.ZLAttrReporter.Post(4, '"م"\t/😀\127'))");
    ASSERT_TRUE(StepUntil([&] { return WasLogged("上报到数据中台成功"); }));

    const HttpRequest request = _server.requests().at(0);
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_THAT(request.body, testing::StartsWith(R"({"aaid":"","action":"login","channel":"store","ct":)"));
    EXPECT_THAT(request.body, testing::EndsWith(R"("uid":"\"\u0645\"\t/\ud83d\ude00\u007f","version":"1.0.0"})"));
    std::string keys;
    const Json body = Json::Parse(request.body);
    for (const auto& [key, value] : body.members()) keys += key + " ";
    EXPECT_EQ(keys,
              "aaid action channel ct idfa imei jversion ldy mac mt net oaid package platform root simulator syv "
              "uagent uid version ");

    // The signature is the MD5 of the body in hex, followed by the key, hashed again and cut to
    // ten digits. Taking 32 characters drops the file name that md5sum prints after its digest.
    const std::string inner = OutputOf({"md5sum"}, {.input = request.body}).substr(0, 32);
    EXPECT_EQ(request.target,
              "/sdk/app?sign=" + OutputOf({"md5sum"}, {.input = inner + "0123456789abcdeF"}).substr(0, 10));
    EXPECT_FALSE(WasLogged("0123456789abcdeF"));
}

TEST_F(Reports, WithoutAServerAReportCostsOneLine) {
    options.settings["ReportOrigin"] = "http://127.0.0.1:1";
    Restart();
    RunLua("Tavlo.ZLAttrReporter.Post(7)");
    // An action without a name is sent as its number, and a missing user id becomes 0.
    EXPECT_TRUE(WasLogged(R"("action":"7")") && WasLogged(R"("uid":"0")"));
    EXPECT_TRUE(StepUntil([&] { return TakeLogged(LogType::Error, "上报到数据中台失败") == 1; }));

    options.settings.erase("ReportOrigin");
    Restart();
    RunLua("Tavlo.ZLAttrReporter.Post(1)");
    EXPECT_EQ(TakeLogged(LogType::Info, "ReportOrigin is not set"), 1);
}

TEST_F(Reports, AnOpeningLinkIsRememberedAndReported) {
    for (const char* link : {"app://open?campaign=spring&room=1", "app://open?campaign=&room=a%26b+c#top"}) {
        options.link = link;
        Restart();
        BranchManager::Initialize();
        BranchManager::Instance()->Login("42");
        ASSERT_TRUE(StepUntil([&] { return TakeLogged(LogType::Info, "branch 补充上报成功") == 1; }));
    }
    // The second link has an empty campaign, which must not replace the remembered one. The latest
    // link still shows its own room, with %26 and + decoded and the part after # left off.
    EXPECT_EQ(Preferences::GetString("BRANCH_LINK_CAMPAIGN"), "spring");
    EXPECT_EQ(RunLua("return Tavlo.BranchManager.Instance:GetFirstLinkProperties()"), R"({"campaign":"spring"})");
    EXPECT_THAT(BranchManager::Instance()->GetLatestUniversalObject(), HasSubstr(R"({"room":"a&b c"})"));

    const HttpRequest request = _server.requests().back();
    EXPECT_EQ(request.path, "/cloud/branchReport");
    ASSERT_THAT(request.body, testing::StartsWith("data="));
    // In a form body + means a space and a real plus is %2B, so + has to be replaced before
    // unescaping.
    const Json data = Json::Parse(Url::Unescape(Strings::ReplaceAll(request.body.substr(5), "+", " ")));
    EXPECT_EQ(data["custom_data"]["uid"], "42");
    EXPECT_EQ(data["last_attributed_touch_data"].Dump(), R"({"campaign":"","room":"a&b c"})");
    EXPECT_EQ(data["user_data"]["os"], "android");
}

TEST_F(Reports, AFailedSupplementaryReportReachesTheCrashReporter) {
    _server.Answer("/cloud/branchReport", {{.status = 500}});
    BranchManager::Initialize();
    ASSERT_TRUE(StepUntil([&] { return TakeLogged(LogType::Error, "branch 补充上报失败") == 1; }));
    EXPECT_THAT(RestartAndRead("crashes.jsonl").at(0)["message"].AsString(), testing::EndsWith(" --result = False"));
}

TEST_F(Reports, TypedPropertiesReachALinkEventWithTheirValues) {
    RunLua(R"(
        Tavlo.BranchManager.Initialize()
        local links = Tavlo.BranchManager.Instance
        local setter = links:GetPropertySetter()
        setter:SetNumber("revenue", 9.5) setter:SetNumber("currency", 3) setter:SetString("tax", "free") setter:SetBool("gift", true)
        links:TrackEvent("buy", setter))");
    const Json event = RestartAndRead("link-events.jsonl").at(0);
    // Known fields keep numeric types, so the text "free" turns into 0.0 for tax. The unknown gift
    // goes to the custom data as text.
    EXPECT_EQ(event["fields"].Dump() + event["custom_data"].Dump(),
              R"({"revenue":9.5,"currency":3,"tax":0.0}{"gift":"true"})");
}

}  // namespace
}  // namespace Testing
