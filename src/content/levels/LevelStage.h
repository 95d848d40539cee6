#pragma once

/// The stage of a level from a file: what the file says beyond the level's identity, kept for the gameplay that builds
/// the track and its objects.

#include "platform/scene/Component.h"

#include <string>

namespace Orvane::Content {

class LevelStage final : public Engine::Component {
public:
    /// The file the level came from.
    std::string file;
    /// The runner's level value at the start, 0 to 9999.
    int startLevel = 1;
};

} // namespace Orvane::Content
