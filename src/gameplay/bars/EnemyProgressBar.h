#pragma once

/// An enemy's or the boss's level bar: it shows the fixed health and never changes.

#include "gameplay/bars/ProgressBarBase.h"

namespace Orvane {

class EnemyProgressBar final : public ProgressBarBase {
public:
    void Init(CharacterUpgrade& upgrade, int level) override;
    void SetProgressBar(int /*impactValue*/, float /*duration*/) override {}
    void SetProgressBarScale(float scale) override;
    void ResetProgressBar() override { SetProgressBar(1 - currentProgressBarValue(), 0.25f); }
};

} // namespace Orvane
