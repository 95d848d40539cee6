/*
 * Looks up the menus' wording and emoji sprites by name in the shared tuning. An unknown name
 * throws in both lookups, while a sprite that fails to load is only dropped.
 */
#include "content/menus/MenuText.h"

#include "content/menus/MenuParts.h"
#include "platform/Json.h"
#include "platform/ui/Sprite.h"

namespace Orvane::Content {

std::string MenuText(const std::string& name)
{
    return MenuTuning()->at("texts").at(name).get<std::string>();
}

std::vector<std::shared_ptr<const Engine::Ui::Sprite>> MenuEmojis(const std::string& name)
{
    std::vector<std::shared_ptr<const Engine::Ui::Sprite>> sprites;
    for (const auto& sprite : MenuTuning()->at("emojis").at(name)) {
        // The order is kept but gaps are closed, so the result may be shorter than the entry, or
        // empty.
        if (auto loaded = Engine::Ui::Sprites::Load(sprite.get<std::string>()))
            sprites.push_back(std::move(loaded));
    }
    return sprites;
}

} // namespace Orvane::Content
