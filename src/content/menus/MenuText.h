#pragma once

/// The texts and sprite lists of the menus, from the tuning.

#include <memory>
#include <string>
#include <vector>

namespace Engine::Ui {
struct Sprite;
} // namespace Engine::Ui

namespace Orvane::Content {

/// An entry of the "texts" table.
std::string MenuText(const std::string& name);

/// The sprites of an entry of the "emojis" table; a name without a sprite file is logged and left out.
std::vector<std::shared_ptr<const Engine::Ui::Sprite>> MenuEmojis(const std::string& name);

} // namespace Orvane::Content
