#pragma once

/// A hand that slides from where it is shown to a point, and back, without end; or, restarting, slides and fades.

#include "interface/tutorials/BaseHandTutorial.h"

namespace Orvane::TutorialSystem {

class SlideHandTutorial final : public BaseHandTutorial {
public:
    /// The end of the slide, in the tutorial's parent.
    Engine::Vector2 To() const { return _to; }
    void SetTo(Engine::Vector2 value) { _to = value; }
    /// Whether the hand presses before the slide and lets go after it.
    bool HasTapAnimation() const { return _hasTapAnimation; }
    void SetHasTapAnimation(bool value) { _hasTapAnimation = value; }

    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;

private:
    Engine::Vector2 _to{200, 0};
    bool _hasTapAnimation = true;
};

} // namespace Orvane::TutorialSystem
