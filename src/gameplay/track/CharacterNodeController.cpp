/*
 * Listens to a follower's events and switches its track at junction nodes. Movement and end events
 * keep _lastPercent current, and a passed node leads through JunctionSwitch to a branch and then
 * to SwitchTrack, which receives that percent.
 */
#include "gameplay/track/CharacterNodeController.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/track/JunctionSwitch.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Spline.h"

namespace Orvane {

using namespace Engine;

void CharacterNodeController::Init(CharacterBase& owner)
{
    // Must be set first, because SplineFollower() reads the follower through it.
    character = owner;
    Engine::SplineFollower& follower = SplineFollower();
    follower.OnNodePassed().Subscribe(*this, &CharacterNodeController::OnJunction);
    follower.OnMotionApplied().Subscribe(*this, [this] { _lastPercent = SplineFollower().Percent(); });
    follower.OnBeginningReached().Subscribe(*this, &CharacterNodeController::FollowerOnBeginningReached);
    follower.OnEndReached().Subscribe(*this, &CharacterNodeController::FollowerOnEndReached);
}

void CharacterNodeController::FollowerOnBeginningReached(double percent)
{
    _lastPercent = percent;
}

void CharacterNodeController::FollowerOnEndReached(double percent)
{
    _lastPercent = percent;
}

SplineFollower& CharacterNodeController::SplineFollower() const
{
    return character->SplineFollower();
}

void CharacterNodeController::OnJunction(const std::vector<SplineNode::Pass>& passed)
{
    // Only the first node of the pass is looked at; one without a JunctionSwitch leaves the runner
    // on its track.
    if (passed.empty() || !passed.front().node)
        return;
    SplineNode& node = *passed.front().node;
    const Ref<JunctionSwitch> junction = node.GetComponent<JunctionSwitch>();
    if (!junction)
        return;

    Engine::SplineFollower& follower = SplineFollower();
    const Ref<SplineTrack> current = follower.Track();
    const Ref<SplineTrack> branch = junction->GetSelectedSplineComputer(follower.MotionOffset().x);
    if (!current || !branch)
        return;
    // A switch needs the node joined to both tracks: the first connection on the current one and
    // the last on the branch.
    const std::optional<SplineNode::Connection> from = node.FirstConnectionOn(*current);
    const std::optional<SplineNode::Connection> to = node.LastConnectionOn(*branch);
    if (!from || !to) {
        // Names the branch if only that connection is missing, and the current track otherwise.
        Log::Error("The junction {} joins no point of {}", node.Name(), from ? branch->Name() : current->Name());
        return;
    }
    SwitchSpline(*from, *to);
}

void CharacterNodeController::SwitchSpline(const SplineNode::Connection& from, const SplineNode::Connection& to)
{
    SplineFollower().SwitchTrack(from, to, _lastPercent);
}

} // namespace Orvane
