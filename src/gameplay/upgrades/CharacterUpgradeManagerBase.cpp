/*
 * Looks up the character on the manager's own object once, keeps it, and reaches the level bar
 * through it.
 */
#include "gameplay/upgrades/CharacterUpgradeManagerBase.h"

#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/CharacterBase.h"

namespace Orvane {

using namespace Engine;

Ref<CharacterBase> CharacterUpgradeManagerBase::characterBase()
{
    if (!_characterBase)
        _characterBase = GetComponent<CharacterBase>();
    return _characterBase;
}

void CharacterUpgradeManagerBase::ShowName(const std::string& characterName)
{
    // Without a character or a bar the name is dropped, and the caller's change of set goes on.
    const Ref<CharacterBase> character = characterBase();
    if (!character)
        return;
    if (const Ref<ProgressBarBase> bar = character->progressBarBase())
        bar->SetCharacterNameText(characterName);
}

} // namespace Orvane
