#pragma once

/// Plays a track by name when its scene starts. A track that plays already only fades back to its volume, so a scene
/// that is loaded again leaves its music playing on.

#include "platform/scene/Component.h"

#include <string>

namespace Orvane::Content {

class MusicCue final : public Engine::Component {
public:
    /// Authored: one of `MusicType`'s names.
    std::string musicName;

    void Start() override;
};

} // namespace Orvane::Content
