/*
 * Gives each standard effect name a constant for code and an entry in one table, from which
 * SoundComponent::GetSoundNames builds the choices for authoring tools. A constant and its entry
 * are separate lines, so a name added to one has to be added to the other by hand.
 */
#pragma once

/// The names of the template's standard effects. Code plays only the six button names; the others are there for
/// authored bindings and game code.

#include "interface/audio/AudioNames.h"

#include <array>
#include <string_view>

namespace Orvane::SoundSystem::SoundType {

namespace Common {

// Each value is the text looked up among the components' sound names: playing ButtonDown finds a
// component whose soundName is "ButtonDown". Changing a value leaves components authored with the
// old text unmatched.
inline constexpr std::string_view ButtonDown = "ButtonDown";
inline constexpr std::string_view ButtonUp = "ButtonUp";
inline constexpr std::string_view ButtonTap = "ButtonTap";
inline constexpr std::string_view ButtonInactive = "ButtonInactive";
inline constexpr std::string_view ButtonEnabled = "ButtonEnabled";
inline constexpr std::string_view ButtonDisabled = "ButtonDisabled";
inline constexpr std::string_view ButtonTick = "ButtonTick";
inline constexpr std::string_view PopupAppear = "PopupAppear";
inline constexpr std::string_view PopupDisappear = "PopupDisappear";
inline constexpr std::string_view Confetti = "Confetti";
inline constexpr std::string_view Swoosh = "Swoosh";
inline constexpr std::string_view VyraSpawn = "VyraSpawn";
inline constexpr std::string_view VyraReach = "VyraReach";
// A constant added here also needs a table entry and a larger array size, since a fifteenth entry
// does not fit an array of 14.
inline constexpr std::string_view Unlock = "Unlock";

} // namespace Common

/// Every name above, in its order.
inline constexpr std::array<AudioSystem::AudioNames::NamedConstant, 14> All{{
    {"Common", "ButtonDown", Common::ButtonDown},
    {"Common", "ButtonUp", Common::ButtonUp},
    {"Common", "ButtonTap", Common::ButtonTap},
    {"Common", "ButtonInactive", Common::ButtonInactive},
    {"Common", "ButtonEnabled", Common::ButtonEnabled},
    {"Common", "ButtonDisabled", Common::ButtonDisabled},
    {"Common", "ButtonTick", Common::ButtonTick},
    {"Common", "PopupAppear", Common::PopupAppear},
    {"Common", "PopupDisappear", Common::PopupDisappear},
    {"Common", "Confetti", Common::Confetti},
    {"Common", "Swoosh", Common::Swoosh},
    {"Common", "VyraSpawn", Common::VyraSpawn},
    {"Common", "VyraReach", Common::VyraReach},
    {"Common", "Unlock", Common::Unlock},
}};

} // namespace Orvane::SoundSystem::SoundType
