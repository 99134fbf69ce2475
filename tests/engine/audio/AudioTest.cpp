#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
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

}  // namespace
}  // namespace Testing
