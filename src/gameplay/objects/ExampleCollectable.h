#pragma once

/// The plainest collectable: its skin goes and its particle plays, and nothing else happens.

#include "gameplay/objects/CollectableBase.h"

namespace Orvane {

class ExampleCollectable final : public CollectableBase {
public:
    void TriggerEnter(CharacterBase& character) override;
};

} // namespace Orvane
