#pragma once

/// A character's look by its level: stages that each own a band of values, with the body meshes, wings and
/// accessories of the stage, and scales that grow from one stage's to the next across its band.

#include "gameplay/upgrades/CharacterUpgradeProp.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace Orvane {

class IUpgradable;
class ProgressBarBase;

class CharacterUpgrade final : public Engine::Component {
public:
    /// The body parts whose mesh changes with the stage.
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> characterMeshRenderers;
    /// The stages, in index order.
    std::vector<CharacterUpgradeProp> characterUpgradeProps;

    /// The first active level bar on the character's object or beneath it.
    Engine::Ref<ProgressBarBase> progressBarBase();

    /// The owner to tell of each change of stage.
    void Init(IUpgradable& upgradable);

    /// Scales to the value and, when its stage differs from the current one, applies that stage. A value that no band
    /// holds takes the nearest stage.
    void CheckUpgrade(int currentValue, float blendDuration, float scaleDuration, Engine::Ease ease);
    void SetUpgrade(int iUpgrade, float duration);
    /// Stage 0, with the wings of every other stage folded.
    void ResetUpgrade();
    /// Folds the wings of every stage but stage 0.
    void ResetWingBlends();

    /// The last stage whose band holds the value, or -1.
    int GetCalculatedUpgradeIndex(int currentValue) const;
    void CalculateScale(int currentValue, float duration, Engine::Ease ease);
    /// Stops the running scale change where it is, and starts the next from there.
    void SetScale(float skinScale, float progressBarScale, float duration, Engine::Ease ease);
    void SetWingBlend(const std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>>& renderers, float endValue,
                      float duration);
    void SetAccessories(int iUpgrade);
    /// How far the value has grown the scale past the stage's own, toward the next stage's.
    float GetAdditionalSkinScale(int currentValue, int iUpgrade) const;
    float GetAdditionalProgressBarScale(int currentValue, int iUpgrade) const;

    int CurrentUpgrade() const { return _iCurrentUpgrade; }

private:
    /// The stage of the value, or the nearest one when no band holds it; -1 without stages.
    int StageOf(int value) const;
    float Additional(int value, int iUpgrade, float CharacterUpgradeProp::*scale) const;

    Engine::Ref<ProgressBarBase> _progressBarBase;
    Engine::Ref<IUpgradable> _upgradable;
    Engine::Sequence _skinScaleSequence;
    int _iCurrentUpgrade = -1;
};

} // namespace Orvane
