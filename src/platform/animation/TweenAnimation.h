#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <string>

namespace Engine {

enum class TweenAnimationType { Move, LocalMove, LocalRotate, Scale };

/// A tween of its object's transform, authored with the object and played on demand: by itself when it starts, or by
/// whoever plays the tweens of its id.
class TweenAnimation final : public Component {
public:
    std::string id; ///< The tween's id, when not empty.
    TweenAnimationType type = TweenAnimationType::Move;
    Vector3 endValue{}; ///< A position, Euler angles in degrees, or a scale.
    float duration = 1;
    float delay = 0;
    Ease ease = DefaultEase;
    int loops = 1; ///< `Tween::Endless` for ever.
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    /// Plays as soon as it is made; otherwise it waits, paused, to be played.
    bool autoPlay = true;

    void Start() override;
    void OnDestroy() override { Kill(); }

    /// Stops the tween where it is.
    void Kill();

    const Tween& GetTween() const { return _tween; }

private:
    void Create();

    Tween _tween;
};

} // namespace Engine
