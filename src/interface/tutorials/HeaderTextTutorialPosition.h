#pragma once

/// Marks where the level canvas shows the level's header bubble.

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace Orvane::TutorialSystem {

class HeaderTextTutorialPosition final : public Engine::Component {
public:
    /// The x and y of the object's local position.
    Engine::Vector2 GetPosition() const;
};

} // namespace Orvane::TutorialSystem
