#pragma once

/// A wall across the road that the runner smashes with a forward attack, or that the flying boss breaks on its way;
/// either way it breaks once, into bricks that a blast throws about.

#include "gameplay/objects/CollectableBase.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
class RigidBody;
class TextMesh;
} // namespace Engine

namespace Orvane {

class Wall final : public CollectableBase {
public:
    Wall() { impactValue = 5; }

    /// The wall in pieces, hidden until it breaks.
    Engine::Ref<Engine::GameObject> brokenWall;
    std::vector<Engine::Ref<Engine::RigidBody>> bricksRb;
    /// Its z is the blast's.
    Engine::Ref<Engine::Transform> forcePointTrans;
    std::string wallText;
    Engine::Ref<Engine::TextMesh> bonusText;
    /// The emblem on the wall.
    std::vector<Engine::Ref<Engine::MeshRenderer>> pentagramMeshRenderers;
    bool isWallOnBonusPlatform = false;
    Engine::Color bonusPentagramColor = Engine::Color::White;
    Engine::Color standardPentagramColor = Engine::Color::White;

    void Start() override;
    /// The runner reaches the wall: it attacks, and the wall breaks on the attack's hit frame.
    void TriggerEnter(CharacterBase& character) override;
    /// The flying boss: its first contact only counts, the second breaks the wall.
    void OnTriggerEnter(Engine::Collider& other) override;

    void SetPentagramColor();
    void SetPentagramPos();
    void AddForceToBricks(float force, Engine::Vector3 point);

    bool IsBroken() const { return _collisionControl; }
    int BossContacts() const { return counter; }

private:
    void OnCollision(CharacterBase& character);
    /// Shows the pieces in place of the wall.
    void Break();

    Engine::Ref<CharacterBase> _characterBase;
    float _directionExplosionForceValue = 3200;
    bool _collisionControl = false;
    int counter = 0;
};

} // namespace Orvane
