#pragma once

/// A trigger at the start of a platform that tells whoever listens when the player first runs into it. It tells
/// once, however many of the player's colliders come through.

#include "platform/object/Event.h"
#include "platform/scene/Component.h"

namespace Orvane {

class PlatformEntry final : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Event<>& OnPlayerEntered() { return _onPlayerEntered; }

private:
    Engine::Event<> _onPlayerEntered;
    bool _hasEntered = false;
};

} // namespace Orvane
