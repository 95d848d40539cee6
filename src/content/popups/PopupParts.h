#pragma once

/// The building blocks of the popups: the shade, the card, its title and close button, and a switch row, with the
/// tuning that the designers keep in "data/tuning/popups.json".

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Engine::Ui {
class Button;
class Image;
} // namespace Engine::Ui

namespace Orvane::ButtonSystem {
class BaseToggleButton;
} // namespace Orvane::ButtonSystem

namespace Orvane::PopupSystem {
class BasePopup;
} // namespace Orvane::PopupSystem

namespace Orvane::Content {

Engine::Color PopupColor(const std::string& name);
std::string PopupText(const std::string& name);
float PopupNumber(const std::string& name);

/// The popup's root over the whole screen, with its fade, and its sounds as it comes and goes.
void PopupRoot(Engine::GameObject& root, PopupSystem::BasePopup& popup, const std::string& fade);

/// A shade over the whole screen that takes taps: the popup's background.
Engine::Ui::Image& PopupShade(Engine::GameObject& root, Engine::Color color);

/// A white card at the centre, which scales in and out with the popup; its title at the top.
Engine::GameObject& PopupCard(Engine::GameObject& root, PopupSystem::BasePopup& popup, Engine::Vector2 size,
                              const std::string& title);

/// A round button in the card's upper right corner that closes the popup.
void CloseButton(Engine::GameObject& card, PopupSystem::BasePopup& popup);

/// Puts a toggle on the object it is given.
using AddToggle = ButtonSystem::BaseToggleButton& (*)(Engine::GameObject& object);

/// An icon, a name and a sliding switch across the card, at `height` above its centre. The icon shows "icon-NAME-on"
/// or "icon-NAME-off" by the toggle's state.
ButtonSystem::BaseToggleButton& SwitchRow(Engine::GameObject& card, const std::string& name, float height,
                                          const std::string& icon, AddToggle add);

} // namespace Orvane::Content
