#pragma once

/// The names of the effects that a played level makes heard, beside the template's standard ones.

#include <array>
#include <string_view>

namespace Orvane::Content::GameSoundType {

inline constexpr std::string_view GateGain = "GateGain";
inline constexpr std::string_view GateLoss = "GateLoss";
inline constexpr std::string_view Pickup = "Pickup";
inline constexpr std::string_view Strike = "Strike";
inline constexpr std::string_view Push = "Push";
inline constexpr std::string_view WallBreak = "WallBreak";
inline constexpr std::string_view BossLanding = "BossLanding";
inline constexpr std::string_view Death = "Death";
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view Fail = "Fail";

inline constexpr std::array All{GateGain, GateLoss, Pickup, Strike, Push, WallBreak, BossLanding, Death, Win, Fail};

} // namespace Orvane::Content::GameSoundType
