#pragma once

/// The result of a level, asked of the game state service: a level has one, and the first that is asked for stands.

namespace Orvane::LevelResult {

/// Whether the game has been won or failed already.
bool HasResult();

/// Each does nothing once the level has its result.
void Win();
void Fail();

} // namespace Orvane::LevelResult
