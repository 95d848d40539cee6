#pragma once

/// A divider between two gates: a runner that touches it is shoved sideways into one of them, once.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Orvane {

class CharacterBase;

class GateBlock final : public Engine::Component {
public:
    /// The offsets to shove to: the minimum for a runner left of the middle of the road or on it, else the maximum.
    float minOffsetX = 0;
    float maxOffsetX = 0;
    Engine::Ref<CharacterBase> characterBase;
    /// Already fired.
    bool collisionControl = false;
    Engine::Vector2 currentOffset{0, 0};
    Engine::Vector2 modifiedOffset{0, 0};

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Shove();
};

} // namespace Orvane
