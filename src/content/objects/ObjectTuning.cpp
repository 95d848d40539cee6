/*
 * Fills the defaults from the JSON file inside a cached loader, so later calls reuse the same
 * object.
 */
#include "content/objects/ObjectTuning.h"

#include "platform/Assets.h"
#include "platform/Json.h"

namespace Orvane::Content {

using namespace Engine;

const ObjectTuning& Tuning()
{
    return *Resources::Cached("ObjectTuning", [] {
        ObjectTuning tuning;
        ReadFields(ReadDataFile("tuning/objects.json"), tuning);
        return tuning;
    });
}

} // namespace Orvane::Content
