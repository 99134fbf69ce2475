/*
 * Tests the engine's basic helpers: rotations, colours, JSON, text, paths, files, preferences,
 * events and background work. Plain TEST cases call them without an engine, while the TEST_F cases
 * use EngineTest for its restart, its log and its frames. Where something is meant to fail, they
 * also check what remains afterwards.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/base/Background.h"
#include "engine/base/Color.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Preferences.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBack) {
    EXPECT_TRUE(Near(Math::Euler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(Math::Euler({90, 0, 0}) * kForward, -kUp));
    // Z takes right to up, X takes up to forward and Y takes forward back to right. The reverse
    // order would end at -kRight.
    EXPECT_TRUE(Near(Math::Euler({90, 90, 90}) * kRight, kRight));
    // Angles read back within 0 to 360, hence 350 and not -10. With X at 90, Y and Z turn about
    // the same axis, and the whole turn must come back as Y.
    for (const Vector3 angles : {Vector3(0), Vector3(10, 200, 350), Vector3(300, 45, 90), Vector3(90, 30, 0)}) {
        EXPECT_TRUE(Near(Math::EulerAngles(Math::Euler(angles)), angles, 0.05f));
    }
    // Looking straight up leaves the usual up vector no use as a guide, and opposite vectors have
    // no single axis between them; both need a result all the same.
    EXPECT_TRUE(Near(Math::LookRotation({0, 3, 0}) * kForward, kUp));
    EXPECT_TRUE(Near(Math::FromToRotation(kUp, -kUp) * kUp, -kUp));
}

TEST(Color, ParsesCodesAndNames) {
    EXPECT_EQ(Color32(*Color::Parse("#ff800040")), Color32(255, 128, 0, 64));
    EXPECT_EQ(Color::Parse("#F00"), Color::Parse("Red"));
    for (const char* text : {"", "#", "#12", "#12345", "#gg0000", "mauve"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Json, KeepsOrderAndRefusesWhatIsMalformed) {
    // A repeated key keeps its first place and takes the last value.
    EXPECT_EQ(Json::Parse(R"({"b": 1, "a": [0.5, "é", null], "b": 2})").Dump(), R"({"b":2,"a":[0.5,"é",null]})");
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    // The deep nesting must end in an error and not exhaust the stack.
    for (const std::string& text : {std::string("{"), std::string("1 2"), std::string(100'000, '[')}) {
        EXPECT_THAT(ErrorOf([&] { Json::Parse(text); }), HasSubstr("Malformed JSON"));
    }
}

TEST(Strings, ComposesAndDecodes) {
    using namespace std::string_view_literals;
    // Doubled braces stand for one, and {0,3} pads to three characters: b, {, two spaces and a, }.
    EXPECT_EQ(Strings::Compose("{1}{{{0,3}}}", {"a", "b"}), "b{  a}");
    EXPECT_THROW(Strings::Compose("{2}", {"a"}), Error);
    EXPECT_EQ(Strings::Decode(AsBytes("\xFF\xFEh\0\x2D\x4E"sv)), "h中");
    EXPECT_EQ(Strings::ToUtf8(Strings::ToUtf16("a\xFF😀")), "a\uFFFD😀");
}

TEST(Path, TellsNamesThatLeaveTheirFolder) {
    for (const char* name : {"a", "a/../b", "./a", "a..b"}) EXPECT_TRUE(Path::StaysInside(name)) << name;
    // "a/.." is refused as well, since it names the folder itself and nothing inside it.
    for (const char* name : {"", "/a", "..", "a/../../b", "..\\a", "a/.."})
        EXPECT_FALSE(Path::StaysInside(name)) << name;
}

TEST(File, AFailedSaveLeavesTheOldContentAndNothingElse) {
    const TempFolder folder;
    const std::string path = folder.Write("save.txt", "old");

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{1000, limit.rlim_max};
    // Without this, the signal for exceeding the size limit would end the process. Ignored, it
    // lets the write of 2000 bytes fail with an error at 1000.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = ErrorOf([&] { File::WriteAllText(path, std::string(2000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(error, HasSubstr("save.txt"));
    EXPECT_EQ(File::ReadAllText(path), "old");
    EXPECT_THAT(Directory::ListFiles(folder.path()), ElementsAre("save.txt"));
}

using Base = EngineTest;

TEST_F(Base, PreferencesOutliveTheEngineAndAnUnreadableFileIsSetAside) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");

    folder.Write("data/preferences.json", "{cut");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_TRUE(File::Exists(folder / "data/preferences.json.unreadable"));
}

TEST_F(Base, ListenersMayChangeOrDestroyTheirEvent) {
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    Subscription second;
    // The first listener removes the second, destroys the event and throws, all during Invoke. The
    // third must still run, and the exception goes to the log instead of the caller.
    event->AddListener([&](int) {
        second.Reset();
        event.reset();
        throw Error("first failed");
    });
    second = event->Subscribe([&](int) { calls += "2"; });
    const Subscription third = event->Subscribe([&](int) { calls += "3"; });

    event->Invoke(0);
    EXPECT_EQ(calls, "3");
    EXPECT_EQ(TakeLogged(LogType::Exception, "first failed"), 1);
}

using WorkerThreads = EngineTest;

TEST_F(WorkerThreads, HandBackResultsAndFailures) {
    auto sum = RunInBackground([] { return 2 + 3; });
    auto failing = RunInBackground([]() -> int { throw Error("no luck"); });
    ASSERT_TRUE(StepUntil([&] { return sum.IsDone() && failing.IsDone(); }));
    EXPECT_EQ(sum.Take(), 5);
    // An exception thrown on the worker is kept until Take, which throws it on the calling thread.
    EXPECT_EQ(ErrorOf([&] { failing.Take(); }), "no luck");
}

}  // namespace
}  // namespace Testing
