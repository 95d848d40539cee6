/*
 * Checks tracks that run smoothly through a list of points, and the components that move along
 * them. A percent here is a share of the curve's length, from 0 to 1, so equal steps in percent
 * are equal distances, and the other checks build on that. Followers advance by their speed and
 * report triggers, nodes and the ends of their clip range, projectors take the percent nearest to
 * a target, and nodes join points of several tracks so that a follower can switch between them.
 */
#include "platform/Spline.h"

#include "support/EngineTest.h"

#include <cmath>
#include <numbers>

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// Thirty units straight ahead, a quarter circle of radius 20 to the right, then forty units straight on.
std::vector<Vector3> Bend()
{
    std::vector<Vector3> points{{0, 0, 0}, {0, 0, 15}};
    // Degrees 0 to 90 give points 2 to 8, from (0, 0, 30) to (20, 0, 50), so the track has ten
    // points and a length of about 30 + 31.4 + 40 = 101.4.
    for (int degrees = 0; degrees <= 90; degrees += 15) {
        const float angle = float(degrees) * DegreesToRadians;
        points.push_back({20 - 20 * std::cos(angle), 0, 30 + 20 * std::sin(angle)});
    }
    points.push_back({60, 0, 50});
    return points;
}

/// The level files' own example.
std::vector<Vector3> Road()
{
    return {{0, 0, 0}, {0, 0, 80}, {6, 0, 160}, {6, 0, 260}};
}

class Splines : public EngineTest {
protected:
    static SplineTrack& MakeTrack(std::vector<Vector3> points, std::string name = "Track")
    {
        SplineTrack& track = NewObject(std::move(name)).AddComponent<SplineTrack>();
        track.SetPoints(std::move(points));
        return track;
    }

    static SplineFollower& MakeFollower(SplineTrack& track, float speed = 0)
    {
        SplineFollower& follower = NewObject("Follower").AddComponent<SplineFollower>();
        follower.SetTrack(track);
        follower.SetFollowSpeed(speed);
        return follower;
    }

    /// In degrees.
    static double Turn(Vector3 a, Vector3 b) { return Angle(a, b); }
};

TEST_F(Splines, AStraightTrackIsMeasuredExactlyAndPlacesItsPointsAtTheirDistances)
{
    SplineTrack& track = MakeTrack({{0, 0, 0}, {0, 0, 10}, {0, 0, 50}, {0, 0, 60}});

    EXPECT_NEAR(track.Length(), 60, 1e-9);
    // Goes by distance and not by index: point 1 of the four lies at 10 of 60 units, not at a
    // third.
    EXPECT_NEAR(track.PointPercent(1), 10.0 / 60, 1e-12);
    EXPECT_NEAR(track.PointPercent(2), 50.0 / 60, 1e-12);
    EXPECT_EQ(track.PointPercent(3), 1);
    const SplineSample middle = track.Evaluate(0.5);
    EXPECT_NEAR(middle.position.z, 30, 1e-5);
    EXPECT_NEAR(Distance(middle.forward, Forward), 0, 1e-6);
    EXPECT_NEAR(Distance(middle.up, Up), 0, 1e-6);
    EXPECT_NEAR(Distance(middle.right, Right), 0, 1e-6);
    EXPECT_EQ(middle.percent, 0.5);
}

TEST_F(Splines, PercentsAndDistancesConvertBothWaysAndAgreeWithTheCurve)
{
    SplineTrack& track = MakeTrack(Road());
    const double length = track.Length();

    // The length is the curve's own: finely spaced points of it add up to the same.
    double measured = 0;
    constexpr int Steps = 100000;
    for (int i = 0; i < Steps; ++i)
        measured += Distance(track.EvaluatePosition(double(i) / Steps), track.EvaluatePosition(double(i + 1) / Steps));
    EXPECT_NEAR(measured, length, 1e-3);
    // The straight lines between the points alone add up to about 260.2, and no curve through them
    // is shorter.
    EXPECT_GT(length, 260);

    for (double distance : {0.0, 3.7, 10.0, 79.9, 120.25, 200.0, length}) {
        SCOPED_TRACE(distance);
        const double percent = track.PercentAt(distance);
        EXPECT_NEAR(track.DistanceAt(percent), distance, 1e-9);
        EXPECT_NEAR(track.PercentAt(track.DistanceAt(percent)), percent, 1e-12);
        // Passed with the larger percent first, and the length still comes out positive.
        EXPECT_NEAR(track.LengthBetween(percent, 0), distance, 1e-9);
        // Goes out and back from 0.25. Even the longest trip, a quarter of the track, turns round
        // at 0.5, so clamping at the ends cannot distort the return.
        EXPECT_NEAR(track.Travel(track.Travel(0.25, distance / 4, SplineDirection::Forward), distance / 4,
                                 SplineDirection::Backward),
                    0.25, 1e-12);

        // A percent is where that distance along the curve lies: a short step in percent is that much of the curve.
        const double step = 0.01;
        // Moves back from the end where needed, so that before + step is still on the track.
        const double before = std::min(distance, length - step);
        EXPECT_NEAR(Distance(track.EvaluatePosition(track.PercentAt(before)),
                             track.EvaluatePosition(track.PercentAt(before + step))),
                    step, 1e-5);
    }
    EXPECT_EQ(track.Travel(0.9, length, SplineDirection::Forward), 1);
    EXPECT_EQ(track.Travel(0.1, length, SplineDirection::Backward), 0);
    EXPECT_EQ(track.PercentAt(-5), 0);
    EXPECT_EQ(track.Evaluate(std::nan("")).percent, 0);
}

TEST_F(Splines, TheCurvePassesThroughItsPointsWithoutACorner)
{
    SplineTrack& track = MakeTrack(Bend());
    for (int i = 0; i < track.PointCount(); ++i) {
        SCOPED_TRACE(i);
        const double percent = track.PointPercent(i);
        EXPECT_NEAR(Distance(track.EvaluatePosition(percent), track.Points()[i]), 0, 1e-4);
        const double nudge = track.PercentAt(0.001);
        // On the circle 0.002 units turn about 0.006 degrees, while straight lines between these
        // points would turn by up to 15, so 0.1 tells a curve from a corner.
        EXPECT_LT(Turn(track.Evaluate(percent - nudge).forward, track.Evaluate(percent + nudge).forward), 0.1f);
    }
    // Between its first and last legs, which meet the straights, it keeps to the circle that its points lie on.
    for (double percent = track.PointPercent(3); percent < track.PointPercent(7); percent += 0.01) {
        const Vector3 position = track.EvaluatePosition(percent);
        EXPECT_NEAR(Distance(position, Vector3(20, 0, 30)), 20, 0.005) << track.DistanceAt(percent);
    }
}

TEST_F(Splines, APointIsProjectedToThePercentOfTheNearestPlace)
{
    SplineTrack& track = MakeTrack(Bend());
    struct Case {
        double distance;
        float right;
        float up;
    };
    for (const Case c :
         {Case{5, 0, 0}, Case{30, 3, 0}, Case{41.5, -3, 1}, Case{47.1, 2.5, 0.5}, Case{55, 3, 0}, Case{80.3, -1, 2}}) {
        SCOPED_TRACE(c.distance);
        const SplineSample sample = track.Evaluate(track.PercentAt(c.distance));
        // The point is moved sideways and up, square to the track, so the nearest place is still
        // the one it started from. That holds on the bend because the offsets stay well below its
        // radius of 20.
        const double projected = track.Project(sample.Offset({c.right, c.up}));
        EXPECT_NEAR(track.DistanceAt(projected), c.distance, 1e-4);
    }
    EXPECT_NEAR(track.Project({0, 0, -10}), 0, 1e-12);
    EXPECT_NEAR(track.Project({80, 0, 50}), 1, 1e-12);
}

TEST_F(Splines, AFollowerCoversTheSameDistanceEverySecondOnABendAsOnAStraight)
{
    SplineTrack& track = MakeTrack(Bend());
    SplineFollower& follower = MakeFollower(track, 10);
    const Transform& body = follower.GetTransform();

    // The distance that the follower's object travels in one second, frame by frame, and the way it turns meanwhile.
    const auto runOneSecond = [&](double& turned) {
        double covered = 0;
        const Vector3 heading = body.Forward();
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            const Vector3 before = body.Position();
            Frames();
            covered += Distance(before, body.Position());
        }
        turned = Turn(heading, body.Forward());
        return covered;
    };

    double turned = 0;
    const double straight = runOneSecond(turned);
    EXPECT_NEAR(turned, 0, 1e-3);
    // The straight second ends at 10; 2.5 seconds more at speed 10 lead to 35, past the start of
    // the circle at 30.
    Advance(2.5);
    const double bend = runOneSecond(turned); // from 35 to 45: all on the circle
    // An arc of 10 on a radius of 20 is half a radian, about 28.6 degrees.
    EXPECT_NEAR(turned, 10 / 20.0 * RadiansToDegrees, 1);

    EXPECT_NEAR(straight, 10, 1e-3);
    EXPECT_NEAR(bend, straight, 1e-3);
    EXPECT_NEAR(track.DistanceAt(follower.Percent()), 45, 1e-4);
}

TEST_F(Splines, AFollowerStandsOffTheTrackByItsOffsetsAndKeepsToItsClipRange)
{
    SplineTrack& track = MakeTrack(Bend());
    SplineFollower& follower = MakeFollower(track);
    follower.SetMotionOffset({2, 0.5f});
    follower.SetRotationOffset({0, 180, 0});
    // Takes effect at once: the position is checked with no frame in between.
    follower.SetPercent(track.PercentAt(40));
    const SplineSample sample = track.Evaluate(track.PercentAt(40));
    const Transform& body = follower.GetTransform();
    EXPECT_NEAR(Distance(body.Position(), sample.position + sample.right * 2.f + sample.up * 0.5f), 0, 1e-5);
    EXPECT_NEAR(Distance(body.Forward(), -sample.forward), 0, 1e-5);

    // Given in reverse, the range is put in order. Clip percents run from 0 to 1 inside it: (0.65
    // - 0.2) / 0.6 = 0.75, and back 0.2 + 0.75 * 0.6 = 0.65.
    follower.SetClipRange(0.8, 0.2);
    EXPECT_EQ(follower.ClipFrom(), 0.2);
    EXPECT_EQ(follower.ClipTo(), 0.8);
    EXPECT_NEAR(follower.ClipPercent(0.65), 0.75, 1e-12);
    EXPECT_NEAR(follower.UnclipPercent(0.75), 0.65, 1e-12);
    follower.SetPercent(0.95);
    EXPECT_EQ(follower.Percent(), 0.8);
}

TEST_F(Splines, AFollowerPicksUpItsTrackAgainAfterThePointsChange)
{
    SplineTrack& track = MakeTrack({{0, 0, 0}, {0, 0, 100}});
    SplineFollower& follower = MakeFollower(track);
    follower.SetPercent(0.5);

    track.SetPoints({{5, 0, 0}, {5, 0, 40}});
    // Applies the new points now: half of 40 is z 20. The change further down is left to the next
    // frame, which picks it up without a Rebuild; half of 60 is 30.
    follower.Rebuild();
    EXPECT_NEAR(track.Length(), 40, 1e-9);
    EXPECT_NEAR(Distance(follower.GetTransform().Position(), Vector3(5, 0, 20)), 0, 1e-5);

    track.SetPoint(1, {5, 0, 60});
    Frames();
    EXPECT_NEAR(follower.GetTransform().Position().z, 30, 1e-5);
}

/// What a follower reported, in order.
struct Journal : Object {
    std::vector<std::string> lines;

    void Watch(SplineFollower& follower, SplineTrack& track)
    {
        // Subscribes to the triggers present at this moment, so add them before calling Watch.
        for (const auto& trigger : track.Triggers()) {
            trigger->OnCross().Subscribe(*this, [this, percent = trigger->Percent()](SplineFollower&) {
                lines.push_back(fmt::format("trigger {}", percent));
            });
        }
        follower.OnNodePassed().Subscribe(*this, [this](const std::vector<SplineNode::Pass>& passes) {
            for (const SplineNode::Pass& pass : passes)
                lines.push_back(fmt::format("node {} at {}", pass.node->Name(), pass.connection.pointIndex));
        });
        follower.OnEndReached().Subscribe(*this,
                                          [this](double percent) { lines.push_back(fmt::format("end {}", percent)); });
        follower.OnBeginningReached().Subscribe(
            *this, [this](double percent) { lines.push_back(fmt::format("beginning {}", percent)); });
    }
};

class SplineEvents : public Splines, public ::testing::WithParamInterface<int> {};

TEST_P(SplineEvents, FireOncePerPassWhateverTheFrameRate)
{
    framesPerSecond = GetParam();
    SplineTrack& track = MakeTrack(Bend());
    track.AddTrigger(0.3, SplineTrigger::Type::Forward);
    track.AddTrigger(0.6, SplineTrigger::Type::Both);
    track.AddTrigger(0.7, SplineTrigger::Type::Backward);
    NewObject("junction").AddComponent<SplineNode>().Connect(track, 3); // at 0.44
    SplineFollower& follower = MakeFollower(track, 25);
    follower.SetClipRange(0, 0.9);
    Journal journal;
    journal.Watch(follower, track);

    // Six seconds would cover 150 units, but the clip range ends at about 91, so the follower
    // spends the remaining time held at the end and must report it just once.
    Advance(6);
    follower.SetDirection(SplineDirection::Backward);
    Advance(6);

    // The trigger at 0.7 is silent on the way out and the one at 0.3 on the way back, while the
    // one at 0.6 and the node report both ways.
    EXPECT_THAT(journal.lines, ElementsAre("trigger 0.3", "node junction at 3", "trigger 0.6", "end 0.9", "trigger 0.7",
                                           "trigger 0.6", "node junction at 3", "beginning 0"));
}

// At speed 25 a frame covers 2.5, about 0.42 or about 0.17 units, so a mark can fall between two
// positions and has to be found within the step.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, SplineEvents, ::testing::Values(10, 60, 144));

TEST_F(Splines, AFollowerPutSomewhereCrossesNothingAndOneThatLandsOnAMarkCrossesItOnce)
{
    SplineTrack& track = MakeTrack({{0, 0, 0}, {0, 0, 100}});
    track.AddTrigger(0.2);
    track.AddTrigger(0.5);
    SplineFollower& follower = MakeFollower(track, 10);
    Journal journal;
    journal.Watch(follower, track);
    int placings = 0;
    follower.OnMotionApplied().Subscribe(journal, [&] { ++placings; });

    // Jumps over the trigger at 0.2 without setting it off, though the object is placed once.
    follower.SetPercent(0.4);
    EXPECT_EQ(placings, 1);
    EXPECT_TRUE(journal.lines.empty());

    // The end of the clip range stops it on the trigger, and it sets off from there.
    follower.SetClipRange(0, 0.5);
    // One second reaches 0.5 and the other is spent standing there. Setting off again afterwards
    // must not count the trigger a second time.
    Advance(2);
    EXPECT_EQ(follower.Percent(), 0.5);
    follower.SetClipRange(0, 1);
    Advance(1);
    EXPECT_THAT(journal.lines, ElementsAre("trigger 0.5", "end 0.5"));
}

/// A straight main road with a branch that leaves it at its point 1, at z 40, for the right.
class Junction : public Splines, public ::testing::WithParamInterface<bool> {};

TEST_P(Junction, SwitchingToTheBranchKeepsTheDistanceAndThePositionContinuous)
{
    const bool branchRunsThrough = GetParam();
    framesPerSecond = 10;
    SplineTrack& main = MakeTrack({{0, 0, 0}, {0, 0, 40}, {0, 0, 100}}, "main");
    std::vector<Vector3> branchPoints{{0, 0, 40}, {8, 0, 70}, {20, 0, 120}};
    // The extra point comes before the node, so the node's point on the branch moves from index 0
    // to 1.
    if (branchRunsThrough)
        branchPoints.insert(branchPoints.begin(), Vector3(0, 0, 30));
    SplineTrack& branch = MakeTrack(branchPoints, "branch");
    SplineNode& node = NewObject("junction").AddComponent<SplineNode>();
    node.Connect(main, 1);
    node.Connect(branch, branchRunsThrough ? 1 : 0);

    SplineFollower& follower = MakeFollower(main, 20);
    follower.SetPercent(main.PercentAt(0.5));
    int switches = 0;
    // Switches tracks from inside the event. Handing over the follower's percent lets the distance
    // already run past the node on main carry over to the branch; without it the step over the
    // node would come out at 1.5 instead of 2.
    follower.OnNodePassed().Subscribe(node, [&](const std::vector<SplineNode::Pass>& passes) {
        const SplineNode& passed = *passes.front().node;
        follower.SwitchTrack(*passed.FirstConnectionOn(*follower.Track()), *passed.LastConnectionOn(branch),
                             follower.Percent());
        ++switches;
    });

    // Two units a frame: the twentieth frame passes the node by half a unit.
    std::vector<Vector3> path{follower.GetTransform().Position()};
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        path.push_back(follower.GetTransform().Position());
        // The start at 0.5 plus 20 frames of 2 units makes 40.5, and the node is at 40.
        if (frame == 19) {
            EXPECT_EQ(follower.Track(), Ref<SplineTrack>(branch));
            EXPECT_NEAR(branch.LengthBetween(branch.PointPercent(branchRunsThrough ? 1 : 0), follower.Percent()), 0.5,
                        1e-5);
        }
    }
    // The switch must not raise the event again for the node that was just passed.
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(follower.Track(), Ref<SplineTrack>(branch));
    // The branch sets off at an angle, so the step over the node cuts the corner by a little.
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_NEAR(Distance(path[i - 1], path[i]), 2, 0.02) << "frame " << i;
    // Main stays at x 0, so this shows that the branch was really followed.
    EXPECT_GT(path.back().x, 3);
}

INSTANTIATE_TEST_SUITE_P(BranchShapes, Junction, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RunsThrough" : "StartsThere"; });

TEST_F(Splines, AProjectorKeepsLevelWithItsTargetAtItsOwnOffset)
{
    SplineTrack& track = MakeTrack(Bend());
    SplineFollower& runner = MakeFollower(track, 12);
    runner.SetMotionOffset({-2.5f, 0});
    SplineProjector& rig = NewObject("Rig").AddComponent<SplineProjector>();
    rig.SetTrack(track);
    rig.SetTarget(runner.GetTransform());
    rig.SetMotionOffset({1, 0});

    // Seven seconds at 12 make 84 units, short of the track's 101, so the runner is still moving
    // at each check. The rig has to use the runner's position from the same frame: one frame late
    // would miss the tolerance by far.
    for (int second = 0; second < 7; ++second) {
        Advance(1);
        SCOPED_TRACE(second);
        EXPECT_NEAR(track.DistanceAt(rig.Percent()), track.DistanceAt(runner.Percent()), 1e-4);
        const SplineSample sample = track.Evaluate(rig.Percent());
        EXPECT_NEAR(Distance(rig.GetTransform().Position(), sample.position + sample.right), 0, 1e-4);
    }
}

TEST_F(Splines, BadPointsAreRefusedAndAShortTrackHoldsStill)
{
    SplineTrack& track = MakeTrack({{0, 0, 0}, {0, 0, 10}});
    // Refused points leave the track as it was: the length is still 10 further down.
    EXPECT_THROW(track.SetPoints({{0, 0, 0}, {0, INFINITY, 1}}), std::invalid_argument);
    EXPECT_THROW(track.SetPoint(2, {0, 0, 0}), std::out_of_range);
    EXPECT_THROW(track.PointPercent(-1), std::out_of_range);
    EXPECT_THROW(NewObject().AddComponent<SplineNode>().Connect(track, 5), std::out_of_range);
    EXPECT_NEAR(track.Length(), 10, 1e-9);

    // One point makes a track without length, so no share of it can be worked out by division; the
    // follower and the projection settle on percent 0.
    SplineTrack& single = MakeTrack({{3, 0, 4}});
    SplineFollower& follower = MakeFollower(single, 10);
    Frames(3);
    EXPECT_EQ(single.Length(), 0);
    EXPECT_EQ(follower.Percent(), 0);
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(3, 0, 4));
    EXPECT_EQ(single.Project({9, 9, 9}), 0);

    // Points that coincide make no corner and no gap.
    SplineTrack& doubled = MakeTrack({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {0, 0, 20}});
    EXPECT_NEAR(doubled.Length(), 20, 1e-9);
    // Point 2 ends a leg of zero length, which gives no direction of its own; forward still has to
    // be +z.
    EXPECT_NEAR(doubled.Evaluate(doubled.PointPercent(2)).forward.z, 1, 1e-6);
}

} // namespace
} // namespace Testing
