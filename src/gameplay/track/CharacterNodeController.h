#pragma once

/// Moves a runner onto a junction's branch as it passes the junction's node: the branch that the runner's sideways
/// offset picks, exactly as far past the node as the runner had gone.

#include "platform/Assets.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplineNode.h"

#include <vector>

namespace Engine {
class SplineFollower;
}

namespace Orvane {

class CharacterBase;

class CharacterNodeController final : public Engine::Cloneable<CharacterNodeController> {
public:
    /// Listens to the character's follower from now on.
    void Init(CharacterBase& character);

    Engine::SplineFollower& SplineFollower() const;

    Engine::Ref<CharacterBase> character;
    /// The follower's percent after its latest move.
    double _lastPercent = 0;

private:
    void FollowerOnBeginningReached(double percent);
    void FollowerOnEndReached(double percent);
    void OnJunction(const std::vector<Engine::SplineNode::Pass>& passed);
    void SwitchSpline(const Engine::SplineNode::Connection& from, const Engine::SplineNode::Connection& to);
};

} // namespace Orvane
