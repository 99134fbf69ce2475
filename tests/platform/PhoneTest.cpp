/*
 * Checks what the engine exchanges with the phone around it: the language code, push messages,
 * crash reports and the plug-in's commands and messages. Files written to data/inbox stand for
 * incoming messages, and stepping the engine lets it pick them up. Outgoing records are read back
 * from JSON files after a restart.
 */
#include "platform/Bugly.h"
#include "platform/PlatformTest.h"
#include "platform/SDKAdapter.h"
#include "platform/SystemInfoExtra.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Phone = PlatformTest;

TEST_F(Phone, LanguagesHaveTheirCodes) {
    const std::pair<const char*, const char*> kCases[] = {{"fi_FI.UTF-8", "fi"},  {"zh", "zh"},    {"zh_TW", "zh_Hant"},
                                                          {"zh-Hans", "zh_Hans"}, {"nb_NO", "nn"}, {"xx", "en"}};
    for (const auto& [locale, code] : kCases) {
        // The language is an option of the engine, so it takes a restart to apply. The unknown xx
        // falls back to en.
        options.language = LanguageOfLocale(locale);
        Restart();
        EXPECT_EQ(SystemInfoExtra::GetLanguage(), code);
    }
}

TEST_F(Phone, PushDeliversOnceAndKeepsTheTokenOutOfTheLog) {
    // The broken message costs one error and must not keep the next one from arriving. Calling
    // Init() twice must not deliver anything twice.
    folder.Write("data/inbox/1.push", "{broken");
    folder.Write("data/inbox/2.push", R"({"from": "server", "opened": true, "data": {"text": "say \"hi\""}})");
    RunLua(R"(
        received = {{}, {}}
        local Push = Tavlo.FirebaseMessageUtils
        Push.onMsgReceived = function(code, text) table.insert(received[code], text) end
        Push.Init()
        Push.Init())");
    Step(40);
    EXPECT_EQ(RunLua("return table.concat(received[2], '|')"), R"({"eventType":"1","text":"say \"hi\""})");
    const std::string token = RunLua("return received[1][1]");
    EXPECT_EQ(token.size(), 64u);
    EXPECT_FALSE(WasLogged(token));
    EXPECT_EQ(TakeLogged(LogType::Error, "push message"), 1);
}

TEST_F(Phone, CrashReportsCarryTheVersionsAndTheDevice) {
    options.screenWidth = 108;
    options.screenHeight = 240;
    Restart();
    folder.Write("data/RuntimeFiles/config.ini", "Channel = store\nResourceVersion = 1.2.3\nAppVersion = 1.0.0");
    Spawn<Bugly>();
    RunLua("Tavlo.Bugly.SetUserId('42') Tavlo.Bugly.ReportException('Login', 'refused', '')");
    // Two messages are logged in each of three rounds. The round one second after the first adds
    // nothing, while the one 60 seconds later reports both again, so with the Login report the
    // file holds 1 + 2 + 0 + 2 = 5.
    for (const double seconds : {1, 1, 60}) {
        Step(1, seconds);
        for (const char* message : {"every frame", "every frame too"}) Log::Write(LogType::Exception, message, "trace");
    }
    TakeLogged(LogType::Exception, "every frame");

    const auto reports = RestartAndRead("crashes.jsonl");
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(
        Json::Array({reports[0]["name"], reports[0]["userId"], reports[0]["version"], reports[1]["stackTrace"]}).Dump(),
        R"(["Login","42","1.2.3@1.0.0","trace"])");
    EXPECT_EQ(reports[1]["extras"].members().size(), 13u);
    EXPECT_EQ(reports[1]["extras"]["ScreenSolution"], "108x240");
}

TEST_F(Phone, ThePluginGetsCommandsAndItsMessagesArriveInOrder) {
    const Ref<SDKAdapter> adapter = Spawn<SDKAdapter>();
    std::vector<std::string> messages;
    adapter->onMessage = [&](const std::string& text) { messages.push_back(text); };
    // Sends 101 messages before any step. Those numbered 0 to 99 arrive and the last is dropped,
    // so the message from the file, picked up later, lands at index 100.
    for (int i = 0; i <= 100; ++i) adapter->OnSdkMessage(std::to_string(i));
    folder.Write("data/inbox/a.sdk", "from the plug-in\n");
    Step(40);
    ASSERT_EQ(messages.size(), 101u);
    EXPECT_EQ(messages[99] + messages[100], "99from the plug-in");

    RunLua("Tavlo.SDKAdapter.Instance:SendGoogle()");
    // The parameters are JSON text inside a JSON string, hence the doubled escaping.
    EXPECT_EQ(RestartAndRead("sdk-commands.jsonl").at(0).Dump(),
              R"({"cmd":103,"params":"{\"loginType\":\"google\",\"islocal\":0}"})");
}

}  // namespace
}  // namespace Testing
