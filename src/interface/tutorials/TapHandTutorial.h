#pragma once

/// A hand that taps, in place or moving from place to place between taps.

#include "interface/tutorials/BaseHandTutorial.h"

namespace Orvane::TutorialSystem {

class TapHandTutorial final : public BaseHandTutorial {
public:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

} // namespace Orvane::TutorialSystem
