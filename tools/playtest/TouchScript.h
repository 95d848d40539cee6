#pragma once

/// Touches read from a file and played back at their times: a JSON list of
/// `{"t": seconds, "touch": "down|move|up", "x": 0..1, "y": 0..1}`, from the screen's bottom left.

#include "platform/math/Vector.h"

#include <string>
#include <vector>

namespace Playtest {

class TouchScript {
public:
    enum class Kind { Down, Move, Up };

    struct Touch {
        double time = 0;
        Kind kind = Kind::Down;
        Engine::Vector2 at{}; ///< In shares of the screen.
    };

    /// Throws `std::runtime_error` naming the file and the entry it cannot use.
    static TouchScript Read(const std::string& path);

    /// Reports every touch due before `time`, in the order of the file.
    void Feed(double time, Engine::Vector2 screen);

private:
    std::vector<Touch> _touches;
    std::size_t _next = 0;
};

} // namespace Playtest
