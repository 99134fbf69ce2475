/*
 * Records from a sound file that stands in for the microphone, sends the recording through the Lua
 * messenger object and examines the upload that a scripted server receives. StartWith starts the
 * engine and defines the Lua globals im and Send; Record then runs the recording, and Send uploads
 * it. SentMp3 and SecondsOfTone look at the last request, so they need an upload that has arrived.
 * Lengths are measured on the decoded tone rather than taken from what the callback reports.
 */
#include "MediaTest.h"
#include "engine/audio/AudioData.h"
#include "engine/base/Base64.h"
#include "engine/base/Json.h"
#include "engine/video/MediaProcess.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

constexpr const char* kPath = "/ali/v1/upload_audio";

class VoiceTest : public MediaTest {
protected:
    // The server is a member and so exists before this body runs, which StartWith needs for its
    // address.
    VoiceTest() { StartWith(MakeTone(folder / "tone.wav", 4)); }

    // A test may call this again to go on with another sound; im and Send are then defined anew.
    void StartWith(const std::string& microphone) {
        Start({{"Microphone", microphone}, {"VoiceUploadOrigin", server.Url()}});
        // Record in this Lua text is the recorder of callbacks, not the method below. The fixed
        // timestamp makes the signature predictable.
        RunLua(R"(
            im = IMLuaHelper.Instance
            function Send(uid) im:SaveVoiceFileAndSendToSvr("42", "ignored", 1700000000123, Record("sent"), uid) end)");
    }

    // The time passes in ten equal frames: 2.5 seconds are ten frames of 0.25. A failed assertion
    // leaves only this method, and the test goes on.
    void Record(int maxSeconds, double seconds) {
        ASSERT_EQ(RunLua(fmt::format("return im:StartRecord({}, '42')", maxSeconds)), "true");
        Step(10, seconds / 10);
    }

    /// From the first loud sample of the last MP3 sent to its last.
    double SecondsOfTone() {
        const AudioData sound = AudioData::Decode(SentMp3());
        const auto isLoud = [](float sample) { return sample > 0.25f; };
        const auto first = std::ranges::find_if(sound.samples, isLoud);
        // The base of the reverse iterator is one past the last loud sample, so both ends count:
        // loud samples 3 to 5 give 6 - 3 = 3. Without a loud sample the result is not positive.
        // Quiet padding around the tone does not count.
        const auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), isLoud).base();
        return static_cast<double>(last - first) / sound.frequency;
    }

    Bytes SentMp3() { return Base64::Decode(Json::Parse(server.requests().back().body)["data"].AsString()); }

    ScriptedServer server;
};

TEST_F(VoiceTest, ARecordingArrivesAsASignedMp3) {
    server.Answer(kPath, {{.body = R"({"data":{"url":"http:\/\/files\/a.mp3"},"msg":"ok"})"}});
    Record(60, 2.5);
    // The user id is sent as a number, so "007" becomes 7 in both the body and the signed text.
    RunLua("Send('007')");
    ASSERT_TRUE(AwaitCall("sent"));
    // The reported duration of 4 is not the length of the file, which is checked below to be about
    // 3 seconds. The escaped slashes of the answer arrive as plain ones.
    EXPECT_EQ(Calls("sent"), R"(({"targetUid":"42","duration":"4","voiceUrl":"http://files/a.mp3"}))");
    EXPECT_EQ(TakeLogged(LogType::Error, "www.downloadHandler.text = {"), 1);

    const HttpRequest request = server.requests().at(0);
    const std::string data = Json::Parse(request.body)["data"].AsString();
    // The signature covers the fields in alphabetical order, while the body has an order of its
    // own. The body is compared as text, so its order and spacing count too.
    const std::string signedText =
        "appid=zlim&data=" + data + "&format=MP3&timestamp=1700000000123&toformat=MP3&userid=7";
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_TRUE(request.body == R"({"appid":"zlim","userid":7,"data":")" + data +
                                    R"(","timestamp":1700000000123,"sign":")" +
                                    OutputOf({"sha1sum"}, {.input = signedText}).substr(0, 40) +
                                    R"(","format":"MP3","toformat":"MP3"})");

    const Json probe = Json::Parse(OutputOf(
        {"ffprobe", "-v", "error", "-of", "json", "-show_streams", folder.Write("sent.mp3", AsText(SentMp3()))}));
    EXPECT_EQ(probe["streams"].items().at(0)["bit_rate"].AsString(), "128000");
    EXPECT_NEAR(std::stod(probe["streams"].items().at(0)["duration"].AsString()), 3, 0.1);
}

TEST_F(VoiceTest, NoSoundIsLostAtTheLimitOrAfterTimeIsUp) {
    // An earlier call is cleared first, or AwaitCall would be content with it and the old upload
    // would be measured. No answer is scripted here, so the callback comes with an empty voiceUrl.
    const auto secondsOfTone = [&] {
        RunLua("calls.sent = nil Send('1')");
        EXPECT_TRUE(AwaitCall("sent", R"("voiceUrl":"")"));
        return SecondsOfTone();
    };
    // Frames of 0.3 seconds put the limit of 2 inside the seventh, from 1.8 to 2.1, so the sound
    // has to be cut within a frame.
    Record(2, 3);
    EXPECT_NEAR(secondsOfTone(), 2, 0.005);
    Record(10, 2.99);
    // The 30 frames that follow must neither add sound nor drop the last of it. The tolerance of
    // 0.005 seconds is far below one frame of 0.299.
    RunLua("im:TimeUseUp()");
    Step(30);
    EXPECT_NEAR(secondsOfTone(), 2.99, 0.005);
    EXPECT_EQ(TakeLogged(LogType::Error, "www.downloadHandler.text"), 2);
}

TEST_F(VoiceTest, AStandInFileIsReadInLittleMemoryAndNoFurtherThanTheRecordingTakes) {
    // An hour and a half of Opus in 2.6 MB, which is 1 GB of samples at the mixer's rate; its reader may take 62 MB.
    StartWith(MakeMedia(folder / "long.opus",
                        "-f lavfi -i sine=f=440:r=8000:d=5400 -af volume=4 -c:a libopus -b:a 3k "
                        "-compression_level 0 -frame_duration 60"));
    {
        // The block ends before SecondsOfTone decodes the upload, so that memory is not measured.
        const PeakMemory peak;
        Record(60, 2);
        RunLua("Send('1')");
        ASSERT_TRUE(AwaitCall("sent"));
        EXPECT_LT(peak.megabytes(), 150 + PeakMemory::kSanitizerMegabytes);
    }
    EXPECT_NEAR(SecondsOfTone(), 2, 0.05);
    EXPECT_EQ(TakeLogged(LogType::Error, "www.downloadHandler.text"), 1);
    EXPECT_THAT(MediaProcess::Running(), IsEmpty());

    // A pipe tells how far its file of three quarters of an hour is read. Should the recording wait for the whole
    // file, its writer goes on after a while.
    PipedLongSound piped(folder / "piped.wav");
    // The thread waits up to 200 x 0.1 = 20 seconds, then releases the writer, and does so as well
    // when asked to stop. Declared after piped, it is joined before piped is destroyed. Release
    // therefore has to bear being called more than once.
    const std::jthread letGo([&piped](const std::stop_token& stop) {
        for (int tenths = 0; tenths < 200 && !stop.stop_requested(); ++tenths) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        piped.Release();
    });
    StartWith(folder / "piped.wav");
    Record(60, 2);
    RunLua("im:TimeUseUp()");
    piped.Release();
    EXPECT_TRUE(piped.WasRefused());
}

TEST_F(VoiceTest, FailuresAreReportedAndCallNothing) {
    EXPECT_THAT(LuaError("Send('1')"), HasSubstr("no recording"));
    Record(5, 0.2);
    // The refused id does not use up the recording: the Send to /other below uploads it without a
    // new Record.
    EXPECT_THAT(LuaError("Send('me')"), HasSubstr("no user id"));

    server.Answer("/other", {{.status = 500}});
    RunLua(fmt::format("im:SetIMAudioUrl('{}') Send('1')", server.Url("/other")));
    EXPECT_TRUE(AwaitLog(LogType::Error, "The voice message was not uploaded"));
    EXPECT_THAT(server.requestedPaths(), ElementsAre("/other"));
    EXPECT_EQ(Calls("sent"), "");

    // This empties the file that serves as the microphone; StartRecord then answers false instead
    // of raising an error.
    folder.Write("tone.wav", "");
    EXPECT_EQ(RunLua("return im:StartRecord(5, '42')"), "false");
}

}  // namespace
}  // namespace Testing
