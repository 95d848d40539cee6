/*
 * Turns a state into its name by using its value as an index, so the names must stay in the
 * enumerators' order; values outside the table, negative ones included, give "Unknown".
 */
#include "levels/game/GameState.h"

#include <array>

namespace Orvane::GameSystem {

const char* ToString(GameState state)
{
    static constexpr std::array<const char*, 6> Names = {"Ready", "Playing", "Paused", "Won", "Failed", "Skipped"};
    const auto index = std::size_t(state);
    return index < Names.size() ? Names[index] : "Unknown";
}

} // namespace Orvane::GameSystem
