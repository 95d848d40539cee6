/*
 * Checks the animator from the outside: clips that move bones and floats, states and the
 * transitions between them, blending, clip events and the curves beneath it all. Rig builds a body
 * with one arm, a journal and an animator that is given the test's controller; the test then
 * advances time and reads the arm's pose, the state names and the events heard. Slide makes time
 * visible as a position, while Hold makes a blend's weight visible, since its pose never changes.
 * Expected values follow from the frame rate, which is 60 unless a test sets another.
 */
#include "platform/Animation.h"
#include "platform/Time.h"
#include "platform/render/Shapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

/// Writes down the clip events it hears, with the game time of each.
class Journal final : public Component, public AnimationEventReceiver {
public:
    // False tells the animator that nothing took the event. "TurnOff" switches the animator off
    // from inside its own event and is still written down, so a test can see both the event and
    // what follows it.
    bool OnAnimationEvent(std::string_view functionName) override
    {
        if (functionName == "TurnOff") {
            GetComponent<Animator>()->SetEnabled(false);
        } else if (functionName.starts_with("Unknown")) {
            return false;
        }
        events.emplace_back(functionName, Time::Now());
        return true;
    }

    int Count(std::string_view name) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.first == name; }));
    }

    std::vector<std::pair<std::string, double>> events;
};

/// A renderer's blend shape weights, as far as a clip sees them.
class Weights final : public Component, public AnimatedFloats {
public:
    // The one property has index 0 and -1 means not found. The getter and setter can ignore their
    // index because no other is ever handed out.
    int FindAnimatedFloat(std::string_view property) const override { return property == "Open" ? 0 : -1; }
    float GetAnimatedFloat(int /*index*/) const override { return open; }
    void SetAnimatedFloat(int /*index*/, float value) override { open = value; }

    float open = 0;
};

/// A clip that moves the arm's local x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> Slide(float from, float to, float length = 1, bool isLooping = false)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->isLooping = isLooping;
    // The curves are position, rotation and scale in that order. The two empty ones leave the
    // arm's rotation and scale unanimated.
    clip->bones.push_back({"Arm", Vector3Curve::Linear({{0, {from, 0, 0}}, {length, {to, 0, 0}}}), {}, {}});
    return clip;
}

// A looping clip that keeps the arm at one x and yaw. One key is enough, since a curve holds its
// value beyond its keys. Fading from x 0 to x 1 thus makes x equal to the second state's weight.
std::shared_ptr<AnimationClip> Hold(float x, float yaw = 0)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    clip->isLooping = true;
    clip->bones.push_back(
        {"Arm", Vector3Curve::Linear({{0, {x, 0, 0}}}), Vector3Curve::Linear({{0, {0, yaw, 0}}}), {}});
    return clip;
}

// The fixture for the animator's tests. `arm` and `journal` belong to the body that Rig made last
// and are null before the first call.
class Animation : public EngineTest {
protected:
    /// A body with an arm, animated by `controller`.
    Animator& Rig(std::shared_ptr<AnimatorController> controller)
    {
        GameObject& body = NewObject("Body");
        // The child's name is the path by which the clips' tracks find it.
        arm = &body.CreateChild("Arm").GetTransform();
        // The journal shares the animator's object, because "TurnOff" looks for the animator
        // there.
        journal = &body.AddComponent<Journal>();
        Animator& animator = body.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }

    float ArmX() const { return arm->LocalPosition().x; }
    float ArmYaw() const { return arm->LocalEulerAngles().y; }

    Transform* arm = nullptr;
    Journal* journal = nullptr;
};

TEST_F(Animation, AClipMovesItsBonesAtTheRightTimes)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    clip->bones.push_back({"Arm", Vector3Curve::Linear({{0, Zero}, {1, {2, 0, 0}}}),
                           Vector3Curve::Linear({{0, Zero}, {1, {0, 90, 0}}}),
                           Vector3Curve::Linear({{0, One}, {1, {3, 3, 3}}})});
    // The arm has no such child. The track must be passed over without stopping the others.
    clip->bones.push_back({"Arm/Missing", Vector3Curve::Linear({{0, One}}), {}, {}});
    clip->floats.push_back({"Arm", "Open", AnimationCurve::Linear({{0, 0}, {1, 100}})});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Reach", clip);
    controller->AddState("Swing", Slide(0, 1, 1, true));
    Animator& animator = Rig(controller);
    Weights& wings = arm->GetGameObject().AddComponent<Weights>();
    // A value other than the clip's 0 and 100, so that finding 10 again later can only mean it was
    // restored.
    wings.open = 10;

    Advance(0.25);
    // A quarter of the way through, each track is a quarter along: x 2 * 0.25 = 0.5, yaw 90 * 0.25
    // = 22.5, scale 1 + 2 * 0.25 = 1.5 and the float 25.
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArmYaw(), 22.5f, 1e-3f);
    EXPECT_NEAR(arm->LocalScale().z, 1.5f, 1e-4f);
    EXPECT_NEAR(wings.open, 25, 1e-3f);
    Advance(0.5);
    EXPECT_NEAR(ArmX(), 1.5f, 1e-4f);
    // A clip that does not loop holds its last pose.
    Advance(0.5);
    EXPECT_NEAR(ArmX(), 2, 1e-4f);
    EXPECT_NEAR(arm->LocalScale().x, 3, 1e-4f);
    // Normalized time keeps counting past the end of a clip that does not loop: 1.25 seconds of a
    // one-second clip is 1.25.
    EXPECT_GT(animator.NormalizedTime(), 1.2f);

    // One that loops starts again; the other bones go back to where they were before the animator took them.
    animator.Play("Swing");
    Advance(1.25);
    // 1.25 passes of the slide from 0 to 1 leave it a quarter into its second pass.
    EXPECT_NEAR(ArmX(), 0.25f, 1e-3f);
    EXPECT_NEAR(ArmYaw(), 0, 1e-3f);
    EXPECT_NEAR(arm->LocalScale().y, 1, 1e-5f);
    EXPECT_NEAR(wings.open, 10, 1e-5f);
    EXPECT_EQ(animator.CurrentStateName(), "Swing");
}

TEST_F(Animation, AClipDrivesASkinnedMeshsBlendShapeByItsName)
{
    std::shared_ptr<Mesh> mesh = Shapes::Box();
    // The order of adding gives the indices: Blink is 0 and Smile is 1.
    for (const char* name : {"Blink", "Smile"})
        mesh->AddBlendShape({name, std::vector<Vector3>(std::size_t(mesh->VertexCount()), Up), {}});
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    // A blend shape is reached by "blendShape." and its name. Of these three tracks only this one
    // fits, as the mesh has no Frown and the last lacks the prefix.
    clip->floats.push_back({"Arm", "blendShape.Smile", AnimationCurve::Linear({{0, 0}, {1, 100}})});
    clip->floats.push_back({"Arm", "blendShape.Frown", AnimationCurve::Linear({{0, 0}, {1, 100}})});
    clip->floats.push_back({"Arm", "Smile", AnimationCurve::Linear({{0, 0}, {1, 100}})});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Grin", clip);
    Animator& animator = Rig(controller);
    auto& face = arm->GetGameObject().AddComponent<SkinnedMeshRenderer>();
    face.SetSharedMesh(mesh);

    Advance(0.5);
    EXPECT_NEAR(face.GetBlendShapeWeight(1), 50, 1e-3f);
    EXPECT_EQ(face.GetBlendShapeWeight(0), 0) << "only the shape the track names";

    // A mesh without the shape takes nothing, and nothing throws.
    face.SetSharedMesh(Shapes::Box());
    Advance(0.25);
    EXPECT_TRUE(animator.IsEnabled());
}

TEST_F(Animation, ADisabledAnimatorLeavesTheBonesToOthers)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Swing", Slide(0, 1, 1, true));
    Animator& animator = Rig(controller);
    Advance(0.5);

    animator.SetEnabled(false);
    arm->SetLocalPosition({5, 0, 0});
    Advance(0.5);
    EXPECT_EQ(ArmX(), 5);
    // Time stopped with the animator, at half a pass, and the position set by hand was left alone.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);

    animator.SetEnabled(true);
    Frames();
    // Playing goes on from 0.5 and not from the start; one frame adds 1/60.
    EXPECT_NEAR(ArmX(), 0.5f + 1.f / 60, 1e-4f);
}

TEST_F(Animation, SpeedScalesItsTimeAndAnEmptyNameReplaysTheState)
{
    auto clip = Slide(0, 1, 1, true);
    clip->events = {{0.4f, "Half"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Eight", clip);
    Animator& animator = Rig(controller);

    // At two thirds of the speed, 0.75 seconds give 0.5 of a pass, which is past the event at 0.4.
    animator.SetSpeed(1 / 1.5f);
    Advance(0.75);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_EQ(journal->Count("Half"), 1);

    animator.Play("");
    Frames();
    // The replay begins at 0, and one frame at this speed covers 1/60 / 1.5 = 1/90 of the clip.
    EXPECT_NEAR(ArmX(), 1.f / 90, 1e-4f);
    Advance(0.75);
    EXPECT_EQ(journal->Count("Half"), 2);
}

TEST_F(Animation, BoundAgainAnObjectKeepsItsRest)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Out", Hold(4));
    controller->AddState("Still");
    Animator& animator = Rig(controller);
    // Set before the first frame, so 1 is the arm's rest. The clip then holds it at 4.
    arm->SetLocalPosition({1, 0, 0});
    Frames();
    EXPECT_EQ(ArmX(), 4);

    animator.Rebind();
    // The arm stands at 4 when the copy is bound. If that pose were taken as the rest, "Still",
    // which has no clip, would leave it at 4 and not return it to 1.
    animator.SetController(std::make_shared<AnimatorController>(*controller));
    animator.Play("Still");
    Frames();
    EXPECT_EQ(ArmX(), 1);
}

TEST_F(Animation, ATriggerStaysSetUntilATransitionUsesIt)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Attack", ParameterType::Trigger);
    controller->AddParameter("Fall", ParameterType::Trigger);
    controller->AddParameter("IsDown", ParameterType::Bool);
    controller->AddState("Idle", Hold(0));
    controller->AddState("Run", Hold(1));
    controller->AddState("Attack", Hold(2));
    controller->AddState("Fall", Hold(3));
    // With a duration of 0 the change is complete in the frame that takes it, so one frame is
    // enough to see the new state.
    controller->AddTransition("Run", "Attack", {{"Attack"}}).duration = 0;
    controller->AddTransition("Run", "Fall", {{"Fall"}, {"IsDown", ConditionMode::If}}).duration = 0;
    Animator& animator = Rig(controller);
    EXPECT_TRUE(animator.HasParameter("Attack"));
    EXPECT_FALSE(animator.HasParameter("Jump"));

    // Idle has no way to use it, so it waits.
    animator.SetTrigger("Attack");
    Advance(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.GetBool("Attack"));

    // The trigger set during Idle is still waiting, so the first frame of Run goes on to Attack
    // and uses it up.
    animator.Play("Run");
    Frames();
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    EXPECT_FALSE(animator.GetBool("Attack"));

    // A transition that is not taken, because another of its conditions fails, leaves its trigger set.
    animator.Play("Run");
    // A hash of the name serves in place of the name.
    animator.SetTrigger(Animator::StringToHash("Fall"));
    Advance(0.5);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    EXPECT_TRUE(animator.GetBool("Fall"));
    animator.SetBool("IsDown", true);
    Frames();
    EXPECT_EQ(animator.CurrentStateName(), "Fall");
    EXPECT_FALSE(animator.GetBool("Fall"));

    // Resetting a trigger that is not set is no mistake. The two warnings come from the next
    // lines: a float given to a trigger, and a parameter that does not exist.
    animator.ResetTrigger("Fall");
    animator.SetFloat("Attack", 1);
    animator.SetBool("Jump", true);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(Animation, ConditionsCompareTheirParameters)
{
    struct Case {
        ParameterType type;
        ConditionMode mode;
        float threshold;
        // Held as a float for all types; the loop casts it to an integer, or takes anything but 0
        // as true.
        float value;
        bool isTaken;
    };
    // Greater and Less are strict: a value of 0.5 against a threshold of 0.5 is not taken either
    // way.
    const std::vector<Case> cases{
        {ParameterType::Float, ConditionMode::Greater, 0.5f, 0.6f, true},
        {ParameterType::Float, ConditionMode::Greater, 0.5f, 0.5f, false},
        {ParameterType::Float, ConditionMode::Less, 0.5f, 0.4f, true},
        {ParameterType::Float, ConditionMode::Less, 0.5f, 0.5f, false},
        {ParameterType::Int, ConditionMode::Equals, 2, 2, true},
        {ParameterType::Int, ConditionMode::Equals, 2, 3, false},
        {ParameterType::Int, ConditionMode::NotEqual, 2, 3, true},
        {ParameterType::Int, ConditionMode::Greater, 2, 3, true},
        {ParameterType::Bool, ConditionMode::IfNot, 0, 0, true},
        {ParameterType::Bool, ConditionMode::IfNot, 0, 1, false},
    };
    for (const Case& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        // A bool starts as true, so the IfNot row that expects the change depends on SetBool
        // having cleared it.
        controller->AddParameter("Value", c.type, c.type == ParameterType::Bool ? 1 : 0);
        controller->AddState("A", Hold(0));
        controller->AddState("B", Hold(1));
        controller->AddTransition("A", "B", {{"Value", c.mode, c.threshold}}).duration = 0;
        // Each case gets its own body and animator, so no state carries over from the row before.
        Animator& animator = Rig(controller);
        if (c.type == ParameterType::Float)
            animator.SetFloat("Value", c.value);
        else if (c.type == ParameterType::Int)
            animator.SetInteger("Value", int(c.value));
        else
            animator.SetBool("Value", c.value != 0);
        Frames();
        EXPECT_EQ(animator.CurrentStateName(), c.isTaken ? "B" : "A")
            << "mode " << int(c.mode) << " against " << c.threshold << " with " << c.value;
    }
}

TEST_F(Animation, AnAnyStateTransitionLeavesWhateverPlays)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Push", ParameterType::Trigger);
    controller->AddParameter("Lying", ParameterType::Bool);
    controller->AddState("Idle", Hold(0));
    controller->AddState("Run", Hold(1));
    controller->AddState("Pushed", Slide(2, 3));
    // An empty source name stands for any state.
    controller->AddTransition("", "Pushed", {{"Push"}}).duration = 0;
    controller->AddTransition("", "Pushed", {{"Lying"}}).duration = 0;
    Animator& animator = Rig(controller);

    animator.Play("Run");
    animator.SetTrigger("Push");
    Frames();
    EXPECT_EQ(animator.CurrentStateName(), "Pushed");

    // It does not restart the state it leads to, unless it is told it may.
    animator.SetBool("Lying", true);
    // Lying stays true in all these frames. Restarting Pushed each time would keep its time near
    // 0, whereas half a second of undisturbed play brings it to about 0.5.
    Advance(0.5);
    EXPECT_GT(animator.NormalizedTime(), 0.45f);
    // Lying is still set, so Idle is left again within a frame and Pushed begins anew.
    animator.Play("Idle");
    Frames();
    EXPECT_EQ(animator.CurrentStateName(), "Pushed");
    EXPECT_LT(animator.NormalizedTime(), 0.05f);
}

TEST_F(Animation, ATransitionWaitsForItsExitTimeEvenWhenAFrameLeapsOverIt)
{
    framesPerSecond = 10;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Stop", ParameterType::Bool);
    // A frame of 0.1 seconds is 0.1 / 0.25 = 0.4 of this clip, so the steps jump from 0.8 to 1.2
    // across the exit time of 0.9.
    controller->AddState("Run", Slide(0, 1, 0.25f, true));
    controller->AddState("Idle", Hold(5));
    Transition& stop = controller->AddTransition("Run", "Idle", {{"Stop"}});
    stop.hasExitTime = true;
    stop.exitTime = 0.9f;
    stop.duration = 0;
    Animator& animator = Rig(controller);

    animator.SetBool("Stop", true);
    Frames(); // 0.4 passes
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    Frames(); // 0.8
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    Frames(); // 1.2: past 0.9 of the first pass, though never on it
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(Animation, ACrossFadeBlendsFromOneStateToTheNext)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Go", ParameterType::Bool);
    controller->AddState("A", Hold(0, 0));
    controller->AddState("B", Hold(1, 90));
    controller->AddState("C", Hold(3, 0));
    controller->AddTransition("A", "B", {{"Go"}}).duration = 0.5f;
    Animator& animator = Rig(controller);
    Frames();

    animator.SetBool("Go", true);
    // The frame that sees the condition starts the fade at weight 0. Fifteen more are 0.25 of its
    // 0.5 seconds, which is half way: x 0.5 and yaw 45.
    Frames();
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.NextStateName(), "B");
    Frames(15);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArmYaw(), 45, 0.01f);
    Frames(15);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "B");
    EXPECT_NEAR(ArmX(), 1, 1e-5f);

    // A fade cut short by another starts from the pose it had reached, not from either state.
    animator.Play("A");
    Frames();
    // With Go cleared, A's own half-second transition stays out of the way, and the one-second
    // fade asked for next sets the pace: 30 frames give x 0.5.
    animator.SetBool("Go", false);
    animator.CrossFade("B", 1);
    Frames(30);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
    animator.CrossFade("C", 1);
    Frames();
    // The new fade runs from the pose reached, 0.5, to 3. One frame adds 2.5 / 60, thirty make 0.5
    // + 1.25 = 1.75, and sixty arrive at 3.
    EXPECT_NEAR(ArmX(), 0.5f + (3 - 0.5f) / 60, 1e-4f);
    Frames(29);
    EXPECT_NEAR(ArmX(), 1.75f, 1e-3f);
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(), "C");
    EXPECT_NEAR(ArmX(), 3, 1e-5f);
}

TEST_F(Animation, ABlendStateWeighsTheTwoClipsAroundItsParameter)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("AttackType", ParameterType::Float);
    // Each call makes a separate clip with its own "Hit" at the same time, so two blended clips
    // both carry the event.
    const auto hit = [](float x) {
        auto clip = Hold(x);
        clip->events = {{0.5f, "Hit"}};
        return clip;
    };
    // The clips are listed out of the order of their thresholds, -1, 1, 0, so finding the
    // neighbours of a value cannot rely on the order given.
    controller->AddBlendState("Attack", "AttackType", {{hit(-1), -1}, {hit(2), 1}, {hit(0), 0}});
    Animator& animator = Rig(controller);

    // 0.5 lies midway between thresholds 0 and 1, whose clips hold x 0 and 2, so x is 1. Values
    // beyond the ends, 3 and -5, stay with the outermost clip.
    for (const auto& [value, x] :
         std::vector<std::pair<float, float>>{{-1, -1}, {-0.5f, -0.5f}, {0, 0}, {0.5f, 1}, {1, 2}, {3, 2}, {-5, -1}}) {
        animator.SetFloat("AttackType", value);
        Frames();
        EXPECT_NEAR(ArmX(), x, 1e-5f) << "at " << value;
    }

    // Like clips blended raise their common event once a pass, not once for each.
    animator.SetFloat("AttackType", 0.5f);
    Advance(2);
    // Two seconds are two passes. Counting the event for each of the two clips in the blend would
    // give 4.
    EXPECT_EQ(journal->Count("Hit"), 2);
}

// One run of a looping clip with a single event; `passes` is how many times the event must be
// heard within `runFor` seconds.
struct EventCase {
    int framesPerSecond;
    float eventTime;
    float clipLength;
    double runFor;
    int passes;
};

class ClipEvent : public Animation, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ClipEvent, FiresOncePerPassHoweverLongTheFrame)
{
    const EventCase c = GetParam();
    framesPerSecond = c.framesPerSecond;
    auto clip = Slide(0, 1, c.clipLength, true);
    // An event at 0 is due at once and then at 1, 2 and 3, four times in 3.5 seconds; one at the
    // end of the clip is first due at 1, so three times. With a clip of 0.04 seconds, a frame of
    // 0.1 spans 2.5 passes and has to raise the event for each one it crosses.
    clip->events = {{c.eventTime, "Step"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Walk", clip);
    Rig(controller);

    Advance(c.runFor);
    EXPECT_EQ(journal->Count("Step"), c.passes);
    // Each comes in the frame that reaches its time, not later.
    for (std::size_t pass = 0; pass < journal->events.size(); ++pass) {
        // For example, an event at 0.3 in a one-second clip is due at 0.3, 1.3, 2.3 and 3.3. At 10
        // frames a second each must be heard less than 0.1 later, apart from rounding.
        const double due = double(pass) * c.clipLength + c.eventTime;
        EXPECT_GE(journal->events[pass].second, due - 1e-4) << "pass " << pass;
        EXPECT_LT(journal->events[pass].second, due + 1.0 / c.framesPerSecond + 1e-4) << "pass " << pass;
    }
}

// At the start of the clip, inside it and at its end, which is the next pass's start; and a clip shorter than a frame.
INSTANTIATE_TEST_SUITE_P(Rates, ClipEvent,
                         ::testing::Values(EventCase{10, 0, 1, 3.5, 4}, EventCase{60, 0, 1, 3.5, 4},
                                           EventCase{144, 0, 1, 3.5, 4}, EventCase{10, 0.3f, 1, 3.5, 4},
                                           EventCase{60, 0.3f, 1, 3.5, 4}, EventCase{144, 0.3f, 1, 3.5, 4},
                                           EventCase{10, 1, 1, 3.5, 3}, EventCase{60, 1, 1, 3.5, 3},
                                           EventCase{144, 1, 1, 3.5, 3}, EventCase{10, 0.02f, 0.04f, 1, 25},
                                           EventCase{144, 0.5f, 0.5f, 2.2, 4}));

TEST_F(Animation, ClipEventsOfBothStatesFireDuringACrossFadeInTheOrderTheyCome)
{
    auto leaving = Slide(0, 1, 1, true);
    leaving->events = {{0.5f, "Leaving"}};
    auto coming = Slide(1, 2, 1, true);
    coming->events = {{0.1f, "Coming"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Go", ParameterType::Trigger);
    controller->AddState("A", leaving);
    controller->AddState("B", coming);
    controller->AddTransition("A", "B", {{"Go"}}).duration = 1;
    Animator& animator = Rig(controller);

    Advance(0.2);
    animator.SetTrigger("Go");
    // The fade lasts one second, so it is still running here; the next 0.2 seconds finish it and
    // stop just short of B's second "Coming".
    Advance(0.9);
    ASSERT_TRUE(animator.IsInTransition());
    Advance(0.2);
    EXPECT_EQ(animator.CurrentStateName(), "B");
    ASSERT_THAT(journal->events, ElementsAre(Pair("Coming", ::testing::_), Pair("Leaving", ::testing::_)));
    // B starts at about 0.2, when the trigger is used, and its event is 0.1 in. A keeps playing as
    // it fades out and reaches its own event at 0.5.
    EXPECT_NEAR(journal->events[0].second, 0.3, 0.02);
    EXPECT_NEAR(journal->events[1].second, 0.5, 0.02);
}

TEST_F(Animation, AHandlerThatTurnsTheAnimatorOffEndsTheEventsOfItsFrame)
{
    framesPerSecond = 10;
    auto clip = Slide(0, 1, 1);
    // With frames of 0.1 seconds, "TurnOff" and "GetUp" fall in the same frame, the second, and
    // the first of them must drop the other. "Unknown" is listed last but is due first, while the
    // animator is still on.
    clip->events = {{0.12f, "TurnOff"}, {0.18f, "GetUp"}, {0.05f, "Unknown"}};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Push", clip);
    Rig(controller);

    Advance(1);
    EXPECT_EQ(journal->Count("TurnOff"), 1);
    EXPECT_EQ(journal->Count("GetUp"), 0);
    EXPECT_TRUE(log.Has("'Unknown' on 'Body' has no receiver"));
}

TEST_F(Animation, AControllerWithAMistakeSaysSoWhenItIsGiven)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Hold(0));
    // There is no state "Run", and the next transition names a parameter that was never added.
    // Each gives one error as soon as the controller is set.
    controller->AddTransition("Idle", "Run");
    controller->AddTransition("", "Idle", {{"Missing"}});
    Animator& animator = Rig(controller);
    EXPECT_EQ(log.TakeErrors().size(), 2u);

    // The faulty transitions are left out.
    Advance(0.5);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // Half a second of a one-second clip: Idle played on without being left or restarted.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
}

TEST(AnimationCurves, EvaluateBetweenTheirKeysAndHoldBeyondThem)
{
    const AnimationCurve ramp = AnimationCurve::Linear({{0, 0}, {1, 2}, {3, 0}});
    EXPECT_FLOAT_EQ(ramp.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), 1);
    // Between the keys at 1 and 3 the value falls from 2 to 0, so the middle gives 1.
    EXPECT_FLOAT_EQ(ramp.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(ramp.Evaluate(9), 0);

    // Level tangents ease in and out; an infinite one steps.
    const AnimationCurve ease{{0, 0, 0, 0}, {1, 1, 0, 0}};
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With level tangents the curve is 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 = 0.15625,
    // below the straight line's 0.25.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    // The infinite outgoing tangent holds 1 right up to the next key, where the value becomes 4.
    const AnimationCurve step{{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 4, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 4);

    // Keys come in any order, and a later key at the same time replaces an earlier one.
    AnimationCurve built;
    built.AddKey({2, 8});
    built.AddKey({0, 0});
    // AddKey returns the key's place in time order, which is 1, after the key at 0. The 4 replaces
    // the 8, so the middle is 2 and there are still two keys.
    EXPECT_EQ(built.AddKey({2, 4}), 1);
    EXPECT_EQ(built.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(built.Evaluate(1), 2);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

} // namespace
} // namespace Testing
