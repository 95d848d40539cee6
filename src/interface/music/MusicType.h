#pragma once

/// The names of the template's standard music tracks.

#include "interface/audio/AudioNames.h"

#include <array>
#include <string_view>

namespace Orvane::MusicSystem::MusicType {

namespace Common {

inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view GamePlay = "GamePlay";

} // namespace Common

/// Every name above, in its order.
inline constexpr std::array<AudioSystem::AudioNames::NamedConstant, 2> All{{
    {"Common", "Menu", Common::Menu},
    {"Common", "GamePlay", Common::GamePlay},
}};

} // namespace Orvane::MusicSystem::MusicType
