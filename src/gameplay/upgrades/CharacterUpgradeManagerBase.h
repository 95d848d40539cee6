#pragma once

/// The base of the managers that dress a character in one of its item sets, chosen by a value band that includes both
/// its ends.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Orvane {

class CharacterBase;

/// How a character would change into a new item set. Kept with the set; nothing reads it.
enum class CharacterChangeType { Turn = 0, Jump = 1 };

class CharacterUpgradeManagerBase : public Engine::Component {
public:
    float CurrentSkinScaleValue() const { return currentSkinScaleValue; }
    int CharacterItemIndex() const { return characterItemIndex; }

    /// The character on the same object.
    Engine::Ref<CharacterBase> characterBase();

    virtual void Init() = 0;
    virtual void SetCharacterItems(float progressBarValue) = 0;

protected:
    /// The last set whose band, both ends included, holds the value; -1 when none does.
    template <class Set>
    static int Choose(const std::vector<Set>& sets, float value)
    {
        int chosen = -1;
        for (int i = 0; i < int(sets.size()); ++i) {
            const Engine::Vector2 band = sets[std::size_t(i)].pointRange;
            if (band.x <= value && value <= band.y)
                chosen = i;
        }
        return chosen;
    }

    /// Shows the set's name on the character's level bar, when it has one.
    void ShowName(const std::string& characterName);

    float currentSkinScaleValue = 0;
    int characterItemIndex = 0;
    int oldCharacterItemIndex = -1;

private:
    Engine::Ref<CharacterBase> _characterBase;
};

} // namespace Orvane
