/*
 * Chooses a set, records it as the current one, then redresses the renderers in two passes: every
 * target of every set loses its mesh, and the chosen set's targets get theirs.
 */
#include "gameplay/upgrades/CharacterUpgradeManagerWithMeshReplacement.h"

#include "platform/Scene.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvane {

using namespace Engine;

void CharacterUpgradeManagerWithMeshReplacement::SetCharacterItems(float progressBarValue)
{
    if (characterItems.empty())
        return;
    int index = Choose(characterItems, progressBarValue);
    if (index < 0)
        index = int(characterItems.size()) - 1;
    // Init puts -1 in the old index, which matches no set, so the next call dresses the character
    // even in the same set.
    if (index == oldCharacterItemIndex)
        return;
    oldCharacterItemIndex = index;
    characterItemIndex = index;

    const CharacterItemsForMeshReplacement& chosen = characterItems[std::size_t(index)];
    currentSkinScaleValue = chosen.skinScale;
    ShowName(chosen.characterName);

    // A separate pass, because sets may share a renderer: clearing in the same loop as filling
    // could wipe a mesh just given.
    for (const CharacterItemsForMeshReplacement& set : characterItems) {
        for (const CharacterItemPieceForMeshReplacement& piece : set.pieces) {
            if (piece.skinTarget)
                piece.skinTarget->SetSharedMesh(nullptr);
        }
    }
    for (const CharacterItemPieceForMeshReplacement& piece : chosen.pieces) {
        if (!piece.skinTarget)
            continue;
        // A piece without materials changes the mesh alone and keeps the renderer's material.
        piece.skinTarget->SetSharedMesh(piece.meshToChange);
        // A renderer here draws in one material: the first of the piece's.
        if (!piece.meshToChangeMaterials.empty())
            piece.skinTarget->SetSharedMaterial(piece.meshToChangeMaterials.front());
    }
}

void CharacterUpgradeManagerWithMeshReplacement::SetSkinNameForEditor()
{
    for (CharacterItemsForMeshReplacement& set : characterItems) {
        for (CharacterItemPieceForMeshReplacement& piece : set.pieces) {
            if (piece.skinTarget)
                piece.skinName = piece.skinTarget->Name();
        }
    }
}

} // namespace Orvane
