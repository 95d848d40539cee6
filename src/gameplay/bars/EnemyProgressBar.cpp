/*
 * Fills the bar from the level given to Init and scales its background equally on all axes.
 */
#include "gameplay/bars/EnemyProgressBar.h"

#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace Orvane {

using namespace Engine;

void EnemyProgressBar::Init(CharacterUpgrade& upgrade, int level)
{
    characterUpgrade = upgrade;
    // The value is clamped to maxProgressBarValue, which therefore has to be set before Init.
    SetCurrentProgressBarValue(level);
    SetLevelText(level);
}

void EnemyProgressBar::SetProgressBarScale(float scale)
{
    if (bg)
        bg->GetTransform().SetLocalScale(Vector3(scale));
}

} // namespace Orvane
