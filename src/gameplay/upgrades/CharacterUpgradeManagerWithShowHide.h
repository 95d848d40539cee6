#pragma once

/// Dresses a character by showing the objects of the item set that its value falls in and hiding the others; a value
/// outside every band changes nothing.

#include "gameplay/upgrades/CharacterUpgradeManagerBase.h"

#include <vector>

namespace Orvane {

struct CharacterItemPieceForShowHide {
    std::string activeSkinName;
    Engine::Ref<Engine::GameObject> activeSkin;
};

struct CharacterItemsForShowHide {
    std::string characterName;
    Engine::Vector2 pointRange{0, 0};
    CharacterChangeType characterChangeType = CharacterChangeType::Turn;
    std::vector<CharacterItemPieceForShowHide> pieces;
};

class CharacterUpgradeManagerWithShowHide final : public CharacterUpgradeManagerBase {
public:
    std::vector<CharacterItemsForShowHide> characterItems;

    void Init() override { oldCharacterItemIndex = -1; }
    void SetCharacterItems(float progressBarValue) override;

    /// Names each piece after its object.
    void SetActiveSkinNameForEditor();
};

} // namespace Orvane
