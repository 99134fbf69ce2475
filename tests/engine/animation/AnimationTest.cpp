/*
 * Checks curves, gradients and tracks by their values, and the animator, skeletal player and
 * spring bone by stepping frames and reading the transforms they move. Most animator cases slide
 * one object called Arm, so its x position tells which clip plays, how far it has come and how
 * layers or states are mixed. Clips find their target by name, so the names given to objects and
 * clips have to agree.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Gradient.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SpringBone.h"
#include "support/Animations.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(Curves, ReadTheirStoredFormsAndHoldTheirEnds) {
    AnimationCurve curve;
    // Keys with two numbers are joined by straight lines here; the other two give the slopes on
    // either side. At 3.25 the flat slopes lead to 10 * (1 - 0.15625) = 8.4375. Before the first
    // key and after the last, the end values hold.
    FromJson(curve, Json::Parse("[[0, 0], [1, 10], [3, 10, 0, 0], [4, 0, 0, 0]]"));
    for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {0.25f, 2.5f}, {2, 10}, {3.25f, 8.4375f}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    AnimationCurve copy;
    FromJson(copy, ToJson(curve));
    EXPECT_EQ(copy, curve);
    EXPECT_THAT(ErrorOf([&] { FromJson(curve, Json::Parse("[[0, 1, 2]]")); }), HasSubstr("2 or 4"));

    Gradient gradient;
    // The keys are out of order and write their colours in two ways. A quarter of the way from
    // opaque red to clear blue, alpha is 0.75 as well.
    FromJson(gradient, Json::Parse(R"([[1, [0, 0, 1, 0]], [0, "#ff0000"]])"));
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.75f));
}

TEST(Tracks, InterpolateEachWay) {
    AnimationTrack track{.times = {1, 3}, .values = {Vector4(0), Vector4(8)}};
    // 1.5 is a quarter of the way from 1 to 3, so the value is 8 / 4 = 2. Step holds the first
    // value until the next key is reached.
    EXPECT_EQ(track.Sample(1.5f).x, 2);
    track.interpolation = AnimationTrack::Interpolation::Step;
    EXPECT_EQ(track.Sample(2.9f).x, 0);
    track.interpolation = AnimationTrack::Interpolation::CubicSpline;
    // Each key takes three values: slope in, value, slope out. The inner slopes of 4 over 2
    // seconds match the rise of 8, so the curve is a straight line. The two 99s are outer slopes
    // and must have no effect.
    track.values = {Vector4(99), Vector4(0), Vector4(4), Vector4(4), Vector4(8), Vector4(99)};
    EXPECT_FLOAT_EQ(track.Sample(1.5f).x, 2);
}

struct EventLog final : Behaviour, IAnimationEventReceiver {
    void ReceiveAnimationEvent(const AnimationEvent& event) override {
        heard += event.stringParameter;
        // This destroys the receiver in the middle of its own callback, so nothing may be touched
        // after it.
        if (event.stringParameter == "!") DestroyImmediate(gameObject());
    }
    std::string heard;
};

class AnimatorTest : public EngineTest {
protected:
    // The members below are built in their order of declaration, so the arm and the controller
    // exist before they are joined here.
    AnimatorTest() { animator->SetRuntimeAnimatorController(controller); }
    float x() const { return arm->localPosition().x; }

    Ref<Animator> animator = Spawn<Animator>();
    Ref<Transform> arm = GameObject::New("Arm", animator->transform())->transform();
    Ref<AnimationClip> idle = SlideClip("Idle", "Arm", 0, 1);
    Ref<AnimatorController> controller =
        ControllerOf({idle, SlideClip("Walk", "Arm", 10, 10), SlideClip("Nod", "Head", 0, 1)});
};

TEST_F(AnimatorTest, ParametersBlendBetweenStates) {
    controller->parameters = {{"speed"}, {"nod", AnimatorParameter::Type::Trigger}};
    AnimatorLayer& layer = controller->layers[0];
    // Walk fades in over half a second once speed is above 0.1. Nod leaves by itself at the end of
    // its round, and its trigger works from any state.
    layer.states[0].transitions = {{"Walk", 0.5f, {}, {{.parameter = "speed", .above = 0.1f}}}};
    layer.states[2].transitions = {{.to = "Idle", .exitTime = 1}};
    layer.anyStateTransitions = {{.to = "Nod", .conditions = {{"nod"}}}};

    // Five quarters of a one-second loop make 1.25 rounds, so the arm is a quarter of the way
    // through the second.
    Step(5, 0.25);
    EXPECT_FLOAT_EQ(x(), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);

    animator->SetFloat("speed", 1);
    Step(1, 0.25);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Half the fade has passed. Idle is at 0.5 and Walk stays at 10, which gives 5.25.
    EXPECT_FLOAT_EQ(x(), (0.5f + 10) / 2);
    Step(1, 0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    // Set back so that Idle does not move on to Walk again once Nod is over.
    animator->SetFloat("speed", 0);
    animator->SetTrigger("nod");
    Step(4, 0.25);
    // The transition has used the trigger up.
    EXPECT_FALSE(animator->GetBool("nod"));
    EXPECT_EQ(x(), 0) << "what the new state leaves alone goes back to rest";
    Step(1, 0.25);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, OverridesAndLayersChangeThePoseAndKeepTheTime) {
    // The layer starts with a weight of 0, so its 100 does not show until the weight is raised.
    controller->layers.push_back({"Upper", 0, {{"Reach", SlideClip("Reach", "Arm", 100, 100)}}});
    animator->Play("Idle", 0, 0.25f);
    const auto overrides = Create<AnimatorOverrideController>(controller);
    overrides->SetOverride("Idle", SlideClip("Dance", "Arm", 0, 40));
    animator->SetRuntimeAnimatorController(overrides);
    Step(1, 0.25);
    // Idle began at 0.25 and kept its time through the change of controller. A quarter second
    // later it is at 0.5, and Dance gives 40 * 0.5 = 20.
    EXPECT_FLOAT_EQ(x(), 20);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name(), "Dance");

    animator->SetLayerWeight(1, 0.5f);
    // Works the pose out again without moving time on: (20 + 100) / 2 = 60.
    animator->Update(0);
    EXPECT_FLOAT_EQ(x(), 60);
}

TEST_F(AnimatorTest, EventsComeOnceARoundAndMayDestroyTheAnimator) {
    idle->AddEvent({.time = 0.9f, .stringParameter = "b"});
    idle->AddEvent({.time = 0, .stringParameter = "a"});
    const auto log = animator->gameObject()->AddComponent<EventLog>();
    // 2.4 seconds pass "a" at 0, 1 and 2 and "b" at 0.9 and 1.9. The events were added in the
    // other order, so time alone decides.
    Step(8, 0.3);
    EXPECT_EQ(log->heard, "ababa");

    idle->AddEvent({.time = 0.5f, .stringParameter = "!"});
    // Time goes from 2.4 to 2.7, past the event at 2.5. The second frame then runs without the
    // animator.
    Step(2, 0.3);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, ReportsWhatItsControllerLacks) {
    animator->Play("Fly");
    animator->SetBool("wings", true);
    EXPECT_EQ(TakeLogged(LogType::Warning, "has no"), 2);
    EXPECT_THAT(ErrorOf([&] { animator->GetCurrentAnimatorStateInfo(1); }), HasSubstr("no layer 1"));
    const auto broken = ControllerOf({idle});
    // A transition to a state that does not exist is refused when the controller is set, not when
    // it would be taken.
    broken->layers[0].states[0].transitions = {{"Nowhere"}};
    EXPECT_THAT(ErrorOf([&] { animator->SetRuntimeAnimatorController(broken); }), HasSubstr("Nowhere"));
}

TEST_F(EngineTest, SkeletalEffectPlaysByNameAndClearsToItsSetupPose) {
    const auto player = Spawn<SkeletonAnimation>();
    const auto wing = GameObject::New("Wing", player->transform())->transform();
    player->animations = {SlideClip("flap", "Wing", 2, 6)};
    player->SetAnimationName("flap");
    Step(1, 0.25);
    // A quarter of the way from 2 to 6.
    EXPECT_FLOAT_EQ(wing->localPosition().x, 3);
    player->SetAnimationName("");
    Step();
    EXPECT_EQ(wing->localPosition().x, 0);
}

TEST_F(EngineTest, SpringBoneTrailsBehindAndSettles) {
    const auto head = GameObject::New()->transform();
    const auto ear = Spawn<SpringBone>(head);
    Step();
    // Moving the head a whole unit in one frame swings the ear back as far as maxAngle lets it.
    // After 240 quiet frames it is upright again.
    head->SetPosition({1, 0, 0});
    Step();
    EXPECT_LT(ear->transform()->up().x, 0);
    EXPECT_NEAR(Math::Angle(ear->transform()->up(), kUp), ear->maxAngle, 0.1f);
    Step(240);
    EXPECT_TRUE(Near(ear->transform()->up(), kUp, 0.01f));
}

}  // namespace
}  // namespace Testing
