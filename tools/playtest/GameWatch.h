#pragma once

/// Reads the running application after each frame: which games began and ended, and the frame's trace line. It only
/// reads.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// One game, from the moment it entered `Playing`.
struct GameRecord {
    int counter = 0;
    std::string levelId;
    std::string result;
    double startedAt = 0;
    double seconds = 0;
    int value = 0;
    int objects = 0;
};

class GameWatch {
public:
    /// Looks at the frame that ended at `time`; gives the game that ended in it, if one did.
    std::optional<GameRecord> Observe(double time);

    /// Whether a game has entered `Playing` and not yet ended.
    bool IsPlaying() const { return _playing.has_value(); }

    /// The game still being played, with the state it has reached, if one is.
    std::optional<GameRecord> Unfinished(double time) const;

    /// The frame's line: the panels and the counter, and the level's state, or nulls while no level is loaded.
    static nlohmann::ordered_json TraceLine(int frame, double time);

private:
    static std::optional<GameRecord> Snapshot();

    std::optional<GameRecord> _playing;
    std::string _lastState;
};

/// A number with at most three decimals, so that lines read well and compare exactly.
double Rounded(double value);

} // namespace Playtest
