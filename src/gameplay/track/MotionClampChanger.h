#pragma once

/// Changes the runner's sideways limits from a point of the track on.

#include "platform/scene/Component.h"

#include <string_view>

namespace Orvane {

class CharacterBase;
class GameManager;

class MotionClampChanger final : public Engine::Component {
public:
    void Init(GameManager& gameManager);

    /// "min,max" in decimals. The offset is not clamped at once: the runner's next step does that.
    void ChangeClampValue(std::string_view changeValue);

    Engine::Ref<CharacterBase> characterBase;
    Engine::Ref<GameManager> gameManager;
};

} // namespace Orvane
