#pragma once

/// A hand that draws a figure eight: the movement is its animator's clip, played once per `Duration`.

#include "interface/tutorials/BaseHandTutorial.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Orvane::TutorialSystem {

class EightSlideHandTutorial final : public BaseHandTutorial {
public:
    /// The first animator among the tutorial's children.
    Engine::Ref<Engine::Animator> Animator();

    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Orvane::TutorialSystem
