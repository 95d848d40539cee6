#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The standard easing curves.
// clang-format off
enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased fraction at time `t`: exactly 0 at 0, and exactly 1 at 1.
float Evaluate(Ease ease, float t);

/// From the enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Engine
