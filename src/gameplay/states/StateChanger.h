#pragma once

/// The finish line's trigger: a runner that touches it enters its finish state.

#include "gameplay/objects/ITriggerable.h"
#include "platform/scene/Component.h"

namespace Orvane {

class StateChanger final : public Engine::Component, public ITriggerable {
public:
    int ImpactValue() const override { return 0; }
    void TriggerEnter(CharacterBase& character) override;
    void TriggerExit(CharacterBase& /*character*/) override {}
    void TriggerStay(CharacterBase& /*character*/) override {}
};

} // namespace Orvane
