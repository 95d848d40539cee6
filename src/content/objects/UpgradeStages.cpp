/*
 * Adds the upgrade component to a character and fills it with one entry for each stage in the
 * tuning, in the same order. Range and scales come from the tuning, while meshes, wings and
 * accessories come from the caller's `dress`.
 */
#include "content/objects/UpgradeStages.h"

#include "content/objects/ObjectTuning.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Scene.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvane::Content {

using namespace Engine;

CharacterUpgrade& AddUpgradeStages(GameObject& character, std::vector<Ref<SkinnedMeshRenderer>> body,
                                   const std::function<StageDress(int stage)>& dress)
{
    CharacterUpgrade& upgrade = character.AddComponent<CharacterUpgrade>();
    upgrade.characterMeshRenderers = std::move(body);

    const std::vector<StageTuning>& stages = Tuning().stages;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // Calling an empty std::function throws, so without `dress` the stage gets empty lists.
        // The index passed is also the entry's place in `characterUpgradeProps`.
        StageDress worn = dress ? dress(int(i)) : StageDress{};
        CharacterUpgradeProp stage;
        stage.range = stages[i].range;
        stage.skinScale = stages[i].skinScale;
        stage.progressBarScale = stages[i].progressBarScale;
        stage.meshes = std::move(worn.meshes);
        stage.skinnedMeshRenderers = std::move(worn.wings);
        stage.accessories = std::move(worn.accessories);
        upgrade.characterUpgradeProps.push_back(std::move(stage));
    }
    return upgrade;
}

} // namespace Orvane::Content
