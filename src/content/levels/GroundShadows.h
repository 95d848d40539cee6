#pragma once

/// Gives every character of a level a soft round shadow on whatever lies beneath its body: the road, the platform or
/// the ground. The shadow follows the body, not the character's object, so that it goes with a ragdoll as it tumbles
/// and with a jump; it fades as the body rises, and goes when nothing solid lies below, as over a crack's depths. While
/// a character is alive it stands on its track, and only a fallen one needs a look at what lies beneath.

#include "platform/math/Vector.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {
class GameObject;
class ShadowCaster;
class Transform;
} // namespace Engine

namespace Orvane {
class CharacterBase;
class EnemyBase;
} // namespace Orvane

namespace Orvane::Content {

class GroundShadows final : public Engine::Component {
public:
    void LateUpdate() override;

private:
    struct Shadow {
        Engine::Ref<Engine::Transform> character;
        /// One of the two: what tells whether it still stands on its feet.
        Engine::Ref<CharacterBase> runner;
        Engine::Ref<EnemyBase> enemy;
        std::vector<Engine::Ref<Engine::Transform>> limbs;
        Engine::Ref<Engine::ShadowCaster> caster;
        float radius;
        /// How far the body's middle stands above the character's object when it is on its feet.
        float standing;
        /// The last look beneath a fallen body, kept while the body lies still.
        Engine::Vector3 lookedFrom{0, -1000, 0};
        float lookedGround = 0;
        bool hasGround = false;
    };

    void Gather();
    Shadow& Add(Engine::GameObject& character);
    void Place(Shadow& shadow);

    std::vector<Shadow> _shadows;
    bool _hasPlayer = false;
};

} // namespace Orvane::Content
