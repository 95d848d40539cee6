#pragma once

#include "platform/math/Color.h"

namespace Engine {

/// The light and air of the world: the sky that cameras clear to, linear fog and the ambient light. Scenes set it as
/// they load; a restart of the engine begins with the defaults.
struct SceneLook {
    static SceneLook& Current();

    Color skyTop{0.32f, 0.55f, 0.88f, 1};
    Color skyHorizon{0.78f, 0.87f, 0.96f, 1};
    Color skyBottom{0.55f, 0.6f, 0.68f, 1};

    bool fog = false;
    Color fogColor{0.78f, 0.87f, 0.96f, 1};
    /// Distances from the camera where the fog begins and where it hides everything.
    float fogStart = 40;
    float fogEnd = 120;

    Color ambient{0.4f, 0.42f, 0.48f, 1};
};

} // namespace Engine
