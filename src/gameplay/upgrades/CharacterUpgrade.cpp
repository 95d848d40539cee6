/*
 * Turns a level value into a stage and applies that stage's look. CheckUpgrade joins the two
 * halves: CalculateScale sizes the character and its bar from the value on each call that finds a
 * stage, and SetUpgrade swaps meshes, wings and accessories when the stage differs from the
 * current one. SetUpgrade and ResetUpgrade therefore leave the scale alone. One sequence holds the
 * running scale change, while each wing blends in a tween of its own.
 */
#include "gameplay/upgrades/CharacterUpgrade.h"

#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/upgrades/IUpgradable.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orvane {

using namespace Engine;

namespace {

// The upper end is left out so that adjoining bands share no value: with 0 to 10 and 10 to 20, the
// value 10 belongs to the second alone.
bool Holds(const CharacterUpgradeProp& stage, float value)
{
    return stage.range.x <= value && value < stage.range.y;
}

/// How far the value lies outside the band; 0 inside it.
float DistanceTo(const CharacterUpgradeProp& stage, float value)
{
    if (value < stage.range.x)
        return stage.range.x - value;
    // The upper end itself is at distance 0 although Holds refuses it.
    return value >= stage.range.y ? value - stage.range.y : 0.f;
}

bool HasWingShape(const SkinnedMeshRenderer& renderer)
{
    return renderer.SharedMesh() && renderer.SharedMesh()->BlendShapeCount() > 0;
}

} // namespace

Ref<ProgressBarBase> CharacterUpgrade::progressBarBase()
{
    // A miss is not remembered: while no bar is found, each call searches the children again.
    if (!_progressBarBase)
        _progressBarBase = GetComponentInChildren<ProgressBarBase>();
    return _progressBarBase;
}

void CharacterUpgrade::Init(IUpgradable& upgradable)
{
    _upgradable = &upgradable;
}

void CharacterUpgrade::CheckUpgrade(int currentValue, float blendDuration, float scaleDuration, Ease ease)
{
    const int stage = StageOf(currentValue);
    if (stage < 0)
        return;
    // Comes before the stage test, because the scale also moves with the value inside one band.
    CalculateScale(currentValue, scaleDuration, ease);
    if (stage != _iCurrentUpgrade)
        SetUpgrade(stage, blendDuration);
}

void CharacterUpgrade::SetUpgrade(int iUpgrade, float duration)
{
    if (iUpgrade < 0 || iUpgrade >= int(characterUpgradeProps.size()))
        return;
    // Set before the owner is told, so that CurrentUpgrade already gives the new stage inside
    // OnUpgrade.
    _iCurrentUpgrade = iUpgrade;
    if (_upgradable)
        _upgradable->OnUpgrade(iUpgrade);

    const CharacterUpgradeProp& stage = characterUpgradeProps[std::size_t(iUpgrade)];
    if (stage.meshes.size() < characterMeshRenderers.size())
        Log::Error("{}: upgrade stage {} has {} meshes for {} body parts", Name(), iUpgrade, stage.meshes.size(),
                   characterMeshRenderers.size());
    // Stops at the shorter list: body parts beyond the stage's meshes keep the mesh they have.
    for (std::size_t j = 0; j < characterMeshRenderers.size() && j < stage.meshes.size(); ++j) {
        if (characterMeshRenderers[j])
            characterMeshRenderers[j]->SetSharedMesh(stage.meshes[j]);
    }

    // The wings take half as long again as the duration passed in: 2 becomes 3. Wings of other
    // stages are not folded here.
    SetWingBlend(stage.skinnedMeshRenderers, 100, duration * 1.5f);
    SetAccessories(iUpgrade);
}

void CharacterUpgrade::ResetUpgrade()
{
    SetUpgrade(0, 0.25f);
    ResetWingBlends();
}

void CharacterUpgrade::ResetWingBlends()
{
    // Starts at 1 because ResetUpgrade has just set stage 0's wings to open.
    for (std::size_t i = 1; i < characterUpgradeProps.size(); ++i)
        SetWingBlend(characterUpgradeProps[i].skinnedMeshRenderers, 0, 0.25f);
}

int CharacterUpgrade::GetCalculatedUpgradeIndex(int currentValue) const
{
    // Searched from the end, so that the later of two overlapping bands wins.
    for (int i = int(characterUpgradeProps.size()) - 1; i >= 0; --i) {
        if (Holds(characterUpgradeProps[std::size_t(i)], float(currentValue)))
            return i;
    }
    return -1;
}

int CharacterUpgrade::StageOf(int value) const
{
    if (const int stage = GetCalculatedUpgradeIndex(value); stage >= 0)
        return stage;
    // Outside every band: the nearest one, the later on a tie, as overlapping bands are.
    int nearest = -1;
    float nearestDistance = 0;
    for (int i = 0; i < int(characterUpgradeProps.size()); ++i) {
        const float distance = DistanceTo(characterUpgradeProps[std::size_t(i)], float(value));
        // With bands 0 to 10 and 20 to 30, the value 15 is 5 away from both, and the equal
        // distance lets index 1 replace index 0.
        if (nearest < 0 || distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CharacterUpgrade::CalculateScale(int currentValue, float duration, Ease ease)
{
    const int i = StageOf(currentValue);
    if (i < 0)
        return;
    // With a band of 20 to 30, a value of 40 counts as 30, which gives exactly the next stage's
    // scale.
    const CharacterUpgradeProp& stage = characterUpgradeProps[std::size_t(i)];
    // A value outside the band grows the scale no further than the band's own ends would.
    const int value = Holds(stage, float(currentValue))
                          ? currentValue
                          : Saturate(Clamp(float(currentValue), stage.range.x, stage.range.y));
    SetScale(stage.skinScale + GetAdditionalSkinScale(value, i),
             stage.progressBarScale + GetAdditionalProgressBarScale(value, i), duration, ease);
}

float CharacterUpgrade::Additional(int value, int iUpgrade, float CharacterUpgradeProp::*scale) const
{
    // The last stage has no next one to grow toward, so its scale stays flat across its band.
    if (iUpgrade < 0 || iUpgrade + 1 >= int(characterUpgradeProps.size()))
        return 0;
    const CharacterUpgradeProp& stage = characterUpgradeProps[std::size_t(iUpgrade)];
    const CharacterUpgradeProp& next = characterUpgradeProps[std::size_t(iUpgrade) + 1];
    const float width = stage.range.y - stage.range.x;
    // An empty or reversed band would otherwise divide by zero or turn the growth around.
    if (width <= 0)
        return 0;
    // Taken in 64 bits, since the difference of two distant ints can overflow an int.
    const std::int64_t steps = std::int64_t{value} - Saturate(stage.range.x);
    // For a band of 10 to 20 with scales 1 and 1.5, the value 14 adds 0.5 / 10 * 4 = 0.2.
    return (next.*scale - stage.*scale) / width * float(steps);
}

float CharacterUpgrade::GetAdditionalSkinScale(int currentValue, int iUpgrade) const
{
    return Additional(currentValue, iUpgrade, &CharacterUpgradeProp::skinScale);
}

float CharacterUpgrade::GetAdditionalProgressBarScale(int currentValue, int iUpgrade) const
{
    return Additional(currentValue, iUpgrade, &CharacterUpgradeProp::progressBarScale);
}

void CharacterUpgrade::SetScale(float skinScale, float progressBarScale, float duration, Ease ease)
{
    // Killed on both paths below: a sequence left running would overwrite a scale set at once, or
    // pull against the new one.
    _skinScaleSequence.Kill();
    const Ref<ProgressBarBase> bar = progressBarBase();
    Ref<Transform> barRoot = bar ? bar->progressBarParent : nullptr;

    if (duration <= 0) {
        GetTransform().SetLocalScale(Vector3(skinScale));
        if (barRoot)
            barRoot->SetLocalScale(Vector3(progressBarScale));
        return;
    }

    const Sequence sequence(*this);
    sequence.Append(Tweens::Scale(GetTransform(), Vector3(skinScale), duration));
    if (barRoot)
        sequence.Join(Tweens::Scale(*barRoot, Vector3(progressBarScale), duration));
    sequence.SetEase(ease);
    _skinScaleSequence = sequence;
}

void CharacterUpgrade::SetWingBlend(const std::vector<Ref<SkinnedMeshRenderer>>& renderers, float endValue,
                                    float duration)
{
    for (const Ref<SkinnedMeshRenderer>& wing : renderers) {
        if (!wing || !HasWingShape(*wing))
            continue;
        // A wing follows its latest blend alone, or an opening still under way would undo a fold.
        Tweens::Kill(*wing);
        // Tested after the kill, so that no older blend moves the weight set here.
        if (duration <= 0) {
            wing->SetBlendShapeWeight(0, endValue);
            continue;
        }
        // The callbacks hold this reference, not a Ref, so the renderer has to live as long as the
        // tween runs.
        SkinnedMeshRenderer& renderer = *wing;
        Tweens::To(
            renderer, [&renderer] { return renderer.GetBlendShapeWeight(0); },
            [&renderer](float weight) { renderer.SetBlendShapeWeight(0, weight); }, endValue, duration);
    }
}

void CharacterUpgrade::SetAccessories(int iUpgrade)
{
    // Everything is hidden before anything is shown, so an accessory that several stages list ends
    // up visible when the current stage is one of them.
    for (const CharacterUpgradeProp& stage : characterUpgradeProps) {
        for (const Ref<GameObject>& accessory : stage.accessories) {
            if (accessory)
                accessory->SetActive(false);
        }
    }
    if (iUpgrade < 0 || iUpgrade >= int(characterUpgradeProps.size()))
        return;
    for (const Ref<GameObject>& accessory : characterUpgradeProps[std::size_t(iUpgrade)].accessories) {
        if (accessory)
            accessory->SetActive(true);
    }
}

} // namespace Orvane
