#pragma once

/// A hand that presses and holds, shaking, while a circle grows under it.

#include "interface/tutorials/BaseHandTutorial.h"

namespace Orvane::TutorialSystem {

class TapAndHoldHandTutorial final : public BaseHandTutorial {
public:
    /// Authored: the circle that grows while the hand holds.
    Engine::Ref<Engine::Ui::Image> circleImage;

    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

} // namespace Orvane::TutorialSystem
