#pragma once

/// The settings assets of the track objects' side of the game: the gate tables and the runner's column state.

#include <memory>

namespace Orvane {
class ColumnState;
class DegreeOfDifficultForGate;
} // namespace Orvane

namespace Orvane::Content {

/// The shipped gate tables, from data/tuning/gates.json. Each level works on its own copy.
std::shared_ptr<DegreeOfDifficultForGate> GateDifficultyAsset();

/// The state that a runner enters by the name "ColumnState", for its list of states.
std::shared_ptr<ColumnState> ColumnStateAsset();

} // namespace Orvane::Content
