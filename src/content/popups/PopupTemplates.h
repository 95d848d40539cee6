#pragma once

/// The templates of the popups: a card over a shade for each, made to be shown by the popup service.

#include "interface/popups/LoadingPopup.h"
#include "interface/popups/NoInternetPopup.h"
#include "interface/popups/SettingsPopup.h"
#include "interface/popups/TransitionPopup.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Orvane::Content {

/// The sound, music and vibration switches, and a close button; a tap on the shade closes it too.
Engine::Template<PopupSystem::SettingsPopup> SettingsPopupTemplate();
/// Says that the device is offline, with a button that closes it.
Engine::Template<PopupSystem::NoInternetPopup> NoInternetPopupTemplate();
/// A spinner over the shade.
Engine::Template<PopupSystem::LoadingPopup> LoadingPopupTemplate();
/// A plain cover of the whole screen.
Engine::Template<PopupSystem::TransitionPopup> TransitionPopupTemplate();

/// All four, for the popup service.
std::vector<Engine::Template<PopupSystem::BasePopup>> PopupTemplates();

} // namespace Orvane::Content
