#pragma once

/// The player's level bar: a change counts the text to the new level, punches the bar and tells the upgrade stages.

#include "gameplay/bars/ProgressBarBase.h"
#include "platform/tween/Sequence.h"

namespace Orvane {

class PlayerProgressBar final : public ProgressBarBase {
public:
    void Init(CharacterUpgrade& upgrade, int level) override;
    void SetProgressBar(int impactValue, float duration) override;
    void SetProgressBarScale(float scale) override;
    /// Back to level 1.
    void ResetProgressBar() override;

private:
    Engine::Sequence _progressBarSeq;
};

} // namespace Orvane
