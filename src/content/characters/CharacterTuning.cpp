/*
 * Loads the characters' tuning through the resource cache and picks an enemy's look by its value.
 */
#include "content/characters/CharacterTuning.h"

#include "platform/Assets.h"
#include "platform/Json.h"

namespace Orvane::Content {

using namespace Engine;

EnemyStep EnemyTuning::LookOf(int health) const
{
    EnemyStep look;
    for (const EnemyStep& step : looks) {
        // The last match wins, so `looks` must ascend by `from`: with 0, 10 and 30, health 12
        // takes 10.
        if (health >= step.from)
            look = step;
    }
    return look;
}

const CharacterTuning& Characters()
{
    return *Resources::Cached("CharacterTuning", [] {
        CharacterTuning tuning;
        ReadFields(ReadDataFile("tuning/characters.json"), tuning);
        return tuning;
    });
}

} // namespace Orvane::Content
