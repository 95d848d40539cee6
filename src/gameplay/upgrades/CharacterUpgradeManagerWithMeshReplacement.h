#pragma once

/// Dresses a character by giving its skinned renderers the meshes and materials of the item set that its value
/// falls in; a value outside every band takes the last set.

#include "gameplay/upgrades/CharacterUpgradeManagerBase.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Orvane {

struct CharacterItemPieceForMeshReplacement {
    std::string skinName;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinTarget;
    std::shared_ptr<Engine::Mesh> meshToChange;
    std::vector<std::shared_ptr<Engine::Material>> meshToChangeMaterials;
};

struct CharacterItemsForMeshReplacement {
    std::string characterName;
    Engine::Vector2 pointRange{0, 0};
    CharacterChangeType characterChangeType = CharacterChangeType::Turn;
    float skinScale = 1;
    std::vector<CharacterItemPieceForMeshReplacement> pieces;
};

class CharacterUpgradeManagerWithMeshReplacement final : public CharacterUpgradeManagerBase {
public:
    std::vector<CharacterItemsForMeshReplacement> characterItems;

    void Init() override { oldCharacterItemIndex = -1; }
    void SetCharacterItems(float progressBarValue) override;

    /// Names each piece after its target's object.
    void SetSkinNameForEditor();
};

} // namespace Orvane
