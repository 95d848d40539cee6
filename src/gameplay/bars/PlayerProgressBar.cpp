/*
 * Applies a level change at once to the stored value and reports it to the upgrade stages, while a
 * sequence animates the background and the text.
 */
#include "gameplay/bars/PlayerProgressBar.h"

#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/math/Scalar.h"
#include "platform/render/MeshRenderer.h"

namespace Orvane {

using namespace Engine;

void PlayerProgressBar::Init(CharacterUpgrade& upgrade, int level)
{
    characterUpgrade = upgrade;
    SetCurrentProgressBarValue(level);
    SetLevelText(level);
}

void PlayerProgressBar::SetProgressBar(int impactValue, float duration)
{
    // The count and the punch of the change before end where they were going.
    _progressBarSeq.Complete();

    // An impact of exactly 50 either way still takes 0.1 s; 51 takes 0.6 s.
    const float scaleDuration = impactValue > 50 || impactValue < -50 ? 0.6f : 0.1f;
    const Sequence sequence(*this);
    _progressBarSeq = sequence;

    // Read before and after the clamp, so the text counts to what was stored: from 5, an impact of
    // -8 ends at 0, not -3.
    const int from = currentProgressBarValue();
    SetCurrentProgressBarValue(SaturatingAdd(from, impactValue));
    const int to = currentProgressBarValue();

    if (characterUpgrade)
        characterUpgrade->CheckUpgrade(to, 0.25f, scaleDuration, Ease::OutQuad);

    if (bg) {
        const Vector3 strength = impactValue > 0 ? Vector3(0.25f) : Vector3(0);
        sequence.Append(Tweens::PunchScale(bg->GetTransform(), strength, 0.25f, 10, 1).SetEase(Ease::OutQuad));
    }
    // Joined, so the count runs beside the punch instead of after it.
    sequence.Join(Tweens::Value(*this, from, to, duration, [this](int level) { SetLevelText(level); }));
}

void PlayerProgressBar::SetProgressBarScale(float scale)
{
    if (bg)
        bg->GetTransform().SetLocalScale(Vector3(scale));
}

void PlayerProgressBar::ResetProgressBar()
{
    // The impact is the distance to 1: -6 at level 7, +1 at level 0.
    SetProgressBar(1 - currentProgressBarValue(), 0.25f);
}

} // namespace Orvane
