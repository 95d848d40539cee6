#pragma once

/// A group of gates side by side. When the level is set up it can rearrange its gates among their positions, and an
/// event bound to it turns the whole group see-through.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Orvane {

class DegreeOfDifficultForGate;
class GameManager;
class Gate;

class GateSetValue final : public Engine::Component {
public:
    /// The level's copy of the gate tables.
    std::shared_ptr<DegreeOfDifficultForGate> degreeOfDifficult;
    /// The see-through event has fired.
    bool collisionControl = false;
    bool shuffleActive = true;
    bool reverseGatePosition = false;
    std::vector<Engine::Ref<Gate>> allGateList;
    /// Kept from one set-up to the next: the positions that the set-ups have read.
    std::vector<Engine::Vector3> allGateListForRandomPos;
    std::shared_ptr<Engine::Material> transparentMaterial;
    Engine::Ref<GameManager> gameManager;

    /// Places the gates. The first call leaves every gate where it stands; a second one, when shuffling, puts them at
    /// a shuffle of the positions that the first read.
    void Init(GameManager& manager, int degreeOfDifficultIndex);
    /// Once, and 0.1 s later: every renderer of the group but its texts fades to see-through.
    void Collision();

private:
    Engine::Task FadeAll();
};

} // namespace Orvane
