/*
 * Plays a timeline of one clip in small steps and checks when its target, a child found by name,
 * becomes active, where it moves, and that the end is reported once.
 */
#include "engine/timeline/PlayableDirector.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Timeline = EngineTest;

TEST_F(Timeline, ActivatesAndAnimatesItsTargetsAndThenStops) {
    const Ref<PlayableDirector> director = Spawn<PlayableDirector>();
    const Ref<GameObject> door = GameObject::New("Door", director->transform());
    const Ref<AnimationClip> slide = Create<AnimationClip>();
    slide->AddTrack({.times = {0, 1}, .values = {Vector4(0), Vector4(10, 0, 0, 0)}});
    director->playableAsset = Create<TimelineAsset>();
    director->playableAsset->clips = {{.start = 0.25f, .target = "Door", .activates = true, .animation = slide}};
    int stops = 0;
    director->stopped.AddListener([&] { ++stops; });

    director->Play();
    Step(1, 0.125);
    EXPECT_FALSE(door->activeSelf());
    Step(3, 0.125);
    EXPECT_TRUE(door->activeSelf());
    // Four steps make 0.5 seconds, which is 0.25 into the clip and so a quarter of the way to 10.
    EXPECT_TRUE(Near(door->transform()->position(), {2.5f, 0, 0}));
    Step(20, 0.125);
    EXPECT_TRUE(Near(door->transform()->position(), {10, 0, 0}));
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace Testing
