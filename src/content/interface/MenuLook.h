/*
 * Holds the values that menu code reads through `Get`, each with a name in `Fields` that ties the
 * member to its key in the JSON file.
 */
#pragma once

/// How the menus and the loading screen look: sizes, colours and texts, from data/interface/Menus.json.

#include "platform/Fields.h"
#include "platform/math/Color.h"

#include <string>
#include <tuple>
#include <vector>

namespace Orvane::Content {

struct MenuLook {
    float titleSize = 64;
    float textSize = 36;
    float fadeSeconds = 0.25f;
    Engine::Color textColor = Engine::Color::White;
    // Black at 70 percent opacity, so the game still shows through behind a shaded menu.
    Engine::Color shadeColor{0, 0, 0, 0.7f};
    Engine::Color loadingColor{0.14f, 0.13f, 0.13f, 1};
    Engine::Color markColor = Engine::Color::White;
    // The texts have no default here and stay empty unless the file gives them.
    std::string homeText;
    std::string wonText;
    std::string failText;
    std::string retryText;
    std::vector<std::string> consolationTexts;

    // A new member must be listed here too, or the reader will not know of it and it keeps its
    // default.
    static constexpr auto Fields()
    {
        using Engine::Field;
        using L = MenuLook;
        return std::tuple{Field("titleSize", &L::titleSize),     Field("textSize", &L::textSize),
                          Field("fadeSeconds", &L::fadeSeconds), Field("textColor", &L::textColor),
                          Field("shadeColor", &L::shadeColor),   Field("loadingColor", &L::loadingColor),
                          Field("markColor", &L::markColor),     Field("homeText", &L::homeText),
                          Field("wonText", &L::wonText),         Field("failText", &L::failText),
                          Field("retryText", &L::retryText),     Field("consolationTexts", &L::consolationTexts)};
    }

    /// Read once for the running engine.
    static const MenuLook& Get();
};

} // namespace Orvane::Content
