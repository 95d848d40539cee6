#pragma once

/// A pickup that raises the runner's level by its value, once.

#include "gameplay/objects/CollectableBase.h"

namespace Orvane {

class BibleCollectable final : public CollectableBase {
public:
    /// The glow of a pickup that is still there.
    Engine::Ref<Engine::ParticleSystem> bibleCollectableParticle;

    void TriggerEnter(CharacterBase& character) override;

    bool IsCollideable() const { return _collideable; }

private:
    bool _collideable = true;
};

} // namespace Orvane
