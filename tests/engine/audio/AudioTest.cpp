#include <limits>

#include "engine/assets/AssetImporters.h"
#include "engine/assets/BundleFiles.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/MediaProcess.h"
#include "support/EngineTest.h"
#include "support/MediaFiles.h"

namespace Testing {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        AudioData tone{1, 48000, std::vector<float>(48000)};
        for (size_t i = 0; i < tone.samples.size(); ++i) tone.samples[i] = std::sin(i * 2 * Math::kPi / 100) / 2;
        source->SetClip(Create<AudioClip>("480 Hz for a second", tone));
    }

    /// Once the mixer's short fades are over.
    Ears::Heard Listen(int channel = 0) {
        Step(2);
        ears.Take();
        Step(3);
        return ears.Take(channel);
    }

    /// As a bundle of files in a folder imports it.
    static Ref<AudioClip> Import(const std::string& path) {
        struct : ImportContext {
            Callback<Ref<Object>(const Json&, ObjectType)> references() override { return {}; }
            void Keep(const std::string&, const Ref<Object>&) override {}
        } context;
        ImportSource file{.name = "Long", .file = std::make_shared<const FileOnDisk>(path, false)};
        return Service<AssetImporters>().Find(path).importer(file)(context).As<AudioClip>();
    }

    /// As a remote player that cannot keep its download makes it.
    static Ref<AudioClip> ReadFromMemory(const std::string& path) {
        return Create<AudioClip>("Long", SoundFile::Read(std::make_shared<const Bytes>(File::ReadAllBytes(path))));
    }

    Ears ears;
    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioTest, PlaysAtItsVolumeAndPitchUntilTheClipEnds) {
    source->Play();
    const Ears::Heard full = Listen();
    EXPECT_NEAR(full.hertz, 480, 5);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    source->pitch = 2;
    const Ears::Heard changed = Listen();
    EXPECT_NEAR(changed.level, full.level / 4, 0.01f);
    EXPECT_NEAR(changed.hertz, 960, 10);
    Step(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Listen().level, 0.001f);
}

TEST_F(AudioTest, PausesSeeksAndLoops) {
    source->SetTime(0.5f);
    source->Play();
    Step(6);
    source->Pause();
    EXPECT_LT(Listen().level, 0.001f);
    EXPECT_NEAR(source->time(), 0.6f, 0.01f);
    source->UnPause();
    source->loop = true;
    Step(90);
    EXPECT_GT(Listen().level, 0.1f);

    AudioListener::SetPause(true);
    EXPECT_LT(Listen().level, 0.001f);
    EXPECT_TRUE(source->isPlaying());
    source->ignoreListenerPause = true;
    EXPECT_GT(Listen().level, 0.1f);

    source->SetTime(5);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AClipAtAPointComesFromThereAndCleansUp) {
    const auto listener = Spawn<AudioListener>();
    AudioSource::PlayClipAtPoint(source->clip(), {2, 0, 0});
    const float near = Listen(1).level;
    EXPECT_GT(near, 3 * Listen(0).level);
    listener->transform()->SetPosition({-2, 0, 0});
    EXPECT_NEAR(Listen(1).level, near / 2, 0.01f);

    EXPECT_TRUE(GameObject::Find(source->clip()->name()));
    Step(60);
    EXPECT_FALSE(GameObject::Find(source->clip()->name()));
}

TEST_F(AudioTest, ALongClipIsStreamedFromItsFileAndPlaysAsAWholeOneDoes) {
    // Three minutes of mono, too long to be held whole: 600 Hz, and 900 Hz from the middle on.
    const std::string path =
        MakeMedia(folder / "long.wav", "-f lavfi -i aevalsrc=sin((600+300*gte(t\\,90))*2*PI*t)/2:s=48000:d=180");
    for (const Ref<AudioClip>& clip : {Import(path), ReadFromMemory(path)}) {
        SCOPED_TRACE(clip->path().empty() ? "from memory" : "from disk");
        source->loop = false;
        EXPECT_EQ(clip->samples(), 180 * 48000);
        EXPECT_EQ(clip->length(), 180);
        EXPECT_THAT([&] { clip->GetData(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Long")));
        EXPECT_THROW(clip->SetData(std::vector<float>(10), 0), Error);

        source->SetClip(clip);
        source->Play();
        EXPECT_NEAR(Listen().hertz, 600, 5);
        EXPECT_NEAR(source->time(), 5.f / 60, 0.02f);
        source->Pause();
        EXPECT_LT(Listen().level, 0.001f);
        EXPECT_TRUE(source->clip());
        source->UnPause();
        source->SetTime(120);
        EXPECT_NEAR(Listen().hertz, 900, 5);
        EXPECT_NEAR(source->time(), 120 + 5.f / 60, 0.02f);

        source->SetTime(179.5f);
        Step(20);
        EXPECT_TRUE(source->isPlaying());
        Step(20);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_LT(Listen().level, 0.001f);

        source->loop = true;
        source->SetTime(179.5f);
        source->Play();
        Step(60);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 0.5f, 0.02f);
        EXPECT_NEAR(Listen().hertz, 600, 5);
        source->SetTime(200);
        EXPECT_FALSE(source->isPlaying());

        source->PlayOneShot(clip);
        EXPECT_NEAR(Listen().hertz, 600, 5);
        source->Stop();
    }
}

TEST_F(AudioTest, LongClipsHeldTogetherTakeLittleMoreThanTheirFiles) {
    // Each is longer than a whole clip may be, and its file is small.
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(MakeMedia(folder / fmt::format("long{}.ogg", i),
                                  "-f lavfi -i anullsrc=r=48000:cl=mono -t 200 -c:a libvorbis"));
    }
    const PeakMemory peak;
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& path : paths) clips.push_back(Import(path));
    for (const Ref<AudioClip>& clip : clips) EXPECT_TRUE(clip->streamed());
    EXPECT_LT(peak.megabytes(), 40 + PeakMemory::kSanitizerMegabytes);
    // Nor are they counted in the media's budget until they play, however many a bundle holds.
    EXPECT_EQ(MediaBudget::taken(), 0);

    // They play together to their ends, none of them held up.
    std::vector<Ref<AudioSource>> sources;
    for (const Ref<AudioClip>& clip : clips) {
        sources.push_back(Spawn<AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->Play();
    }
    std::vector<double> ends(sources.size());
    double lag = 0;
    for (int frame = 1; frame < 210 / kFrameTime && std::ranges::count(ends, 0.0) > 0; ++frame) {
        Step();
        ears.Take();  // which would otherwise keep all that is mixed
        for (size_t i = 0; i < sources.size(); ++i) {
            if (sources[i]->isPlaying()) {
                lag = std::max(lag, std::abs(sources[i]->time() - frame * kFrameTime));
            } else if (ends[i] == 0) {
                ends[i] = frame * kFrameTime;
            }
        }
    }
    EXPECT_LT(lag, 0.1);
    for (const double end : ends) EXPECT_NEAR(end, 200, 0.1);
    // Nor do they take more while they play, with the reader of each, which holds its own pages besides those of the
    // libraries that all readers share: those count once, and in full where no other program on the machine maps
    // them too. A sanitizer's hold of freed memory fills in so much decoding.
    constexpr int kLibraries = 25;
    if (PeakMemory::kSanitizerMegabytes == 0) {
        EXPECT_LT(peak.megabytes(), 40 + kLibraries + 6 * MediaProcess::kStartMegabytes);
    }
}

TEST_F(AudioTest, AStreamedClipWhoseFileCannotBeReadAnyMoreEndsRatherThanWaitingToStart) {
    const std::string path =
        MakeMedia(folder / "long.ogg", "-f lavfi -i anullsrc=r=48000:cl=mono -t 200 -c:a libvorbis");
    const Ref<AudioClip> clip = Import(path);
    ASSERT_TRUE(clip->streamed());
    // As a cache emptied behind the player's back: before, the source said it played, at 0, for good.
    File::WriteAllText(path, "no sound");
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(StepUntil([&] { return !source->isPlaying(); }, 10));
    EXPECT_EQ(TakeLogged(LogType::Warning, "breaks off"), 1);
}

TEST_F(AudioTest, ALoopTurnedOffPlaysOnToTheEndOfThatTimeRound) {
    const std::string path = MakeMedia(folder / "long.wav", "-f lavfi -i sine=f=600:r=48000:d=180");
    for (const Ref<AudioClip>& clip : {source->clip(), Import(path)}) {
        SCOPED_TRACE(clip->name());
        source->SetClip(clip);
        source->loop = true;
        source->SetTime(clip->length() - 1);
        source->Play();
        Step(6);
        source->loop = false;
        Step(30);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), clip->length() - 0.4f, 0.02f);
        Step(30);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_LT(Listen().level, 0.001f);
    }
}

TEST_F(AudioTest, AnOggSoughtNearItsEndEndsThereOnceItsReaderHasBeenThere) {
    const std::string path =
        MakeMedia(folder / "long.ogg", "-f lavfi -i sine=f=600:r=44100:d=180 -ac 2 -c:a libvorbis");
    const Ref<AudioClip> clip = Import(path);
    source->SetClip(clip);
    // Sought near the end after it was read, or a loop turned off there after the next time round was read.
    for (const bool loopTurnedOff : {false, true}) {
        for (const float before : {0.01f, 0.03f, 0.1f}) {
            SCOPED_TRACE(fmt::format("{} s before the end, loop turned off: {}", before, loopTurnedOff));
            source->loop = loopTurnedOff;
            source->SetTime(clip->length() - 1.5f);
            source->Play();
            Step(loopTurnedOff ? 90 : 10);
            source->SetTime(clip->length() - before);
            source->loop = false;
            for (int frame = 0; frame < 12; ++frame) {
                Step();
                if (source->isPlaying()) EXPECT_LE(source->time(), clip->length());
            }
            EXPECT_FALSE(source->isPlaying());
        }
    }
}

TEST_F(AudioTest, ATimeThatIsNoNumberEndsAClipAsOneBeyondItsEndDoes) {
    const std::string path = MakeMedia(folder / "long.wav", "-f lavfi -i sine=f=600:r=48000:d=180");
    for (const Ref<AudioClip>& clip : {source->clip(), Import(path)}) {
        SCOPED_TRACE(clip->name());
        source->SetClip(clip);
        source->Play();
        Step(3);
        source->SetTime(std::numeric_limits<float>::quiet_NaN());
        EXPECT_FALSE(source->isPlaying());
        EXPECT_LT(Listen().level, 0.001f);
    }
}

}  // namespace
}  // namespace Testing
