/*
 * Supplies the gate tables, read from data and cached under a name, and a fresh column state for
 * each call. The conversion from JSON turns the name of an operation into its enumeration value.
 */
#include "content/objects/StateAssets.h"

#include "gameplay/columns/ColumnState.h"
#include "gameplay/gates/DegreeOfDifficultForGate.h"
#include "platform/Assets.h"
#include "platform/Json.h"

#include <array>
#include <string_view>

namespace Orvane {

void from_json(const Engine::Json& json, MathOperations& operation)
{
    static constexpr std::array<std::string_view, 4> names{"Add", "Subtract", "Multiply", "Divide"};
    const std::string name = json.get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            // The position in `names` becomes the value, so "Multiply" gives MathOperations(2);
            // the list must keep the enumeration's order. Spelling and case must match exactly, or
            // the loop falls through to the throw.
            operation = MathOperations(i);
            return;
        }
    }
    throw Engine::JsonError("unknown operation \"" + name + "\"");
}

} // namespace Orvane

namespace Orvane::Content {

using namespace Engine;

std::shared_ptr<DegreeOfDifficultForGate> GateDifficultyAsset()
{
    return Resources::Cached("DegreeOfDifficultForGate", [] {
        DegreeOfDifficultForGate asset;
        asset.name = "DegreeOfDifficultForGate";
        ReadFields(ReadDataFile("tuning/gates.json"), asset);
        return asset;
    });
}

std::shared_ptr<ColumnState> ColumnStateAsset()
{
    auto state = std::make_shared<ColumnState>();
    state->name = "ColumnState";
    return state;
}

} // namespace Orvane::Content
