#pragma once

/// Reloads the game scene, with the level counter as it is, on the first tap of its button.

#include "platform/scene/GameObject.h"

namespace Orvane::StandardUiComponents {

class RetryButtonHandler final : public Engine::Component {
public:
    /// Bound to a button's click.
    void OnRetryButtonClick();

    bool IsClicked() const { return _isClicked; }

private:
    bool _isClicked = false;
};

} // namespace Orvane::StandardUiComponents
