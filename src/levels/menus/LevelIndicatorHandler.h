#pragma once

/// A label that shows the number of the level being played, set once when it is first updated.

#include "platform/scene/GameObject.h"

namespace Engine::Ui {
class Text;
} // namespace Engine::Ui

namespace Orvane::StandardUiComponents {

class LevelIndicatorHandler final : public Engine::Component {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::Text> levelText;

    void Start() override;
};

} // namespace Orvane::StandardUiComponents
