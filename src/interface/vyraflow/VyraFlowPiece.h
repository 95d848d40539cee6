#pragma once

/// A small flying piece of currency, taken from the object pool: it pops up, flies to its target, reports its share
/// of the flight when it lands, and shrinks back into the pool.

#include "interface/vyraflow/DistortedMovementSettings.h"
#include "interface/vyraflow/TwoStepMovementSettings.h"
#include "platform/Pool.h"
#include "platform/Tasks.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Orvane::VyraFlow {

class VyraFlowPiece final : public Engine::Component, public Engine::IPoolable {
public:
    /// In the space of the root canvas, from its centre.
    Engine::Vector2 moveTarget{};
    double vyraValue = 0;
    DistortedMovementSettings distortedMovementSettings;
    TwoStepMovementSettings twoStepMovementSettings;
    /// Called with `vyraValue` when the piece lands.
    std::function<void(double)> OnVyraReach;

    void Init(Engine::Vector2 target, double value, const DistortedMovementSettings& settings);
    void Init(Engine::Vector2 target, double value, const TwoStepMovementSettings& settings);

    /// Waits for the delay, pops up and homes in on the target a fixed step each frame, with a haptic tick at the pop
    /// and at the landing.
    void DistortedMovement();
    /// Spreads out and then moves to the target, both as tweens.
    void TwoStepMovement();

    void OnSpawn() override {}
    /// Back at full size, and reporting to nobody.
    void OnDespawn() override;

private:
    Engine::Task CRDistortedMovement();
    Engine::Task CRFadeDistortion();
    void Reach();
    void FadeOut();
};

} // namespace Orvane::VyraFlow
