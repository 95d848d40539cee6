#pragma once

/// The building blocks of every menu, popup and panel, in the game's one style: full-screen shades, outlined titles,
/// rounded cards with an outline and a shadow, ribbons, chips and chunky buttons, laid out on the 540 by 960
/// reference canvas, with the tuning that the designers keep in "data/tuning/menus.json".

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

/// A number of the "style" table.
float MenuNumber(const std::string& name);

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

/// A label in the title treatment: white, with a thick dark outline.
Engine::Ui::Text& Title(Engine::GameObject& parent, std::string name, std::string text, float fontSize,
                        Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);

/// A chunky button of the "button" colour, with a raised face and its label on it.
Engine::Ui::Button& LabelledButton(Engine::GameObject& parent, std::string name, std::string text,
                                   Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);

/// A round button of `color` with an icon on its face.
Engine::Ui::Image& RoundButton(Engine::GameObject& object, Engine::Color color, const std::string& icon,
                               float iconSize);

/// A white rounded card with a dark outline and a soft shadow under it. What is added to the object it returns lies
/// on the card.
Engine::GameObject& Card(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 offset,
                         Engine::Vector2 size);

/// A coloured band across the top edge of a card, carrying the card's title.
Engine::Ui::Text& Ribbon(Engine::GameObject& card, const std::string& text, Engine::Color color, float width);

/// A translucent rounded chip for numbers over the game, such as the level.
Engine::Ui::Image& Chip(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 offset,
                        Engine::Vector2 size);

/// The level's number on a chip at the top middle of the screen, between the settings button and the coins.
Engine::Ui::Text& LevelChip(Engine::GameObject& parent);

/// The fade of a menu, with the timing of the tuning's entry `key`.
PanelSystem::FadePanelExtension& AddFade(Engine::GameObject& root, const std::string& key);

} // namespace Orvane::Content
