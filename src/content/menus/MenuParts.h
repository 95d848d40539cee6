#pragma once

/// The building blocks of the plain menus and panels: full-screen shades, labels, pictures and buttons laid out on the
/// 540 by 960 reference canvas, and the tuning that the designers keep in "data/tuning/menus.json".

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Engine::Ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::Ui

namespace Orvane::PanelSystem {
class FadePanelExtension;
} // namespace Orvane::PanelSystem

namespace Orvane::Content {

/// Read once, and kept while anything holds it.
std::shared_ptr<const nlohmann::json> MenuTuning();

/// A colour of the "colors" table.
Engine::Color MenuColor(const std::string& name);

/// Fills its parent.
Engine::Ui::RectTransform& Fill(Engine::GameObject& object);

/// A rectangle of `size` whose centre sits at `anchor` (fractions of the parent) moved by `offset`.
Engine::Ui::RectTransform& Place(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 offset,
                                 Engine::Vector2 size);

/// A plain colour over the whole parent that lets taps through.
Engine::Ui::Image& Shade(Engine::GameObject& parent, Engine::Color color);

Engine::Ui::Text& Label(Engine::GameObject& parent, std::string name, std::string text, float fontSize,
                        Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);

Engine::Ui::Image& Picture(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 offset,
                           Engine::Vector2 size);

/// A coloured button with a label on it.
Engine::Ui::Button& LabelledButton(Engine::GameObject& parent, std::string name, std::string text,
                                   Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);

/// The fade of a menu, with the timing of the tuning's entry `key`.
PanelSystem::FadePanelExtension& AddFade(Engine::GameObject& root, const std::string& key);

} // namespace Orvane::Content
