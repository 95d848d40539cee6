#pragma once

/// The runner as it looks at each upgrade stage: a round, bright body with a big smiling head, white gloves and
/// shoes, and wings that grow with every stage.

#include "content/characters/CharacterTuning.h"

#include <memory>

namespace Engine {
class Mesh;
class Transform;
class GameObject;
} // namespace Engine

namespace Orvane::Content {

struct Skeleton;

namespace RunnerLook {

/// The skinned body of that stage, which grows broader and prouder as the stages rise.
std::shared_ptr<Engine::Mesh> Body(const Skeleton& skeleton, int stage, const RunnerStageLook& look);

/// One wing, `side` -1 on the left: folded to a stub, and whole at full weight of its blend shape "Open".
std::shared_ptr<Engine::Mesh> Wing(float side, const RunnerStageLook& look);

/// The pieces worn at that stage (none, a headband, a cape, a cape and a halo), hidden, on the bones they move with.
std::vector<Engine::GameObject*> Accessories(const Skeleton& skeleton, int stage, const RunnerStageLook& look);

} // namespace RunnerLook

} // namespace Orvane::Content
