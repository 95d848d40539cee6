#include "content/characters/CharacterTuning.h"

#include "platform/Assets.h"
#include "platform/Json.h"

namespace Orvane::Content {

using namespace Engine;

const CharacterTuning& Characters()
{
    return *Resources::Cached("CharacterTuning", [] {
        CharacterTuning tuning;
        ReadFields(ReadDataFile("tuning/characters.json"), tuning);
        return tuning;
    });
}

} // namespace Orvane::Content
