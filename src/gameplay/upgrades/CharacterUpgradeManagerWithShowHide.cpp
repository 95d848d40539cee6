/*
 * Switches whole objects on and off by set, touching them when the value reaches a different set
 * from the last one applied.
 */
#include "gameplay/upgrades/CharacterUpgradeManagerWithShowHide.h"

#include "platform/Scene.h"

namespace Orvane {

using namespace Engine;

void CharacterUpgradeManagerWithShowHide::SetCharacterItems(float progressBarValue)
{
    const int index = Choose(characterItems, progressBarValue);
    // After Init the old index is -1, so the first value that falls in a band gets past this test
    // and dresses the character.
    if (index < 0 || index == oldCharacterItemIndex)
        return;
    oldCharacterItemIndex = index;
    characterItemIndex = index;

    // These sets carry no scale, so currentSkinScaleValue stays as it was.
    ShowName(characterItems[std::size_t(index)].characterName);
    for (int i = 0; i < int(characterItems.size()); ++i) {
        for (const CharacterItemPieceForShowHide& piece : characterItems[std::size_t(i)].pieces) {
            if (piece.activeSkin)
                piece.activeSkin->SetActive(i == index);
        }
    }
}

void CharacterUpgradeManagerWithShowHide::SetActiveSkinNameForEditor()
{
    for (CharacterItemsForShowHide& set : characterItems) {
        for (CharacterItemPieceForShowHide& piece : set.pieces) {
            if (piece.activeSkin)
                piece.activeSkinName = piece.activeSkin->Name();
        }
    }
}

} // namespace Orvane
