#pragma once

/// Every track object that the runner touches: the player hands each contact with a trigger to the `ITriggerable` on
/// the trigger's object, while it is on the ground.

namespace Orvane {

class CharacterBase;

class ITriggerable {
public:
    virtual ~ITriggerable() = default;

    virtual int ImpactValue() const = 0;
    virtual void TriggerEnter(CharacterBase& character) = 0;
    virtual void TriggerExit(CharacterBase& character) = 0;
    virtual void TriggerStay(CharacterBase& character) = 0;
};

} // namespace Orvane
