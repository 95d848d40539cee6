#pragma once

/// Rich text: the tags <b>, <i>, <size=..>, <color=..> and <link=..> with their closing tags, read into styled
/// characters. A tag that is not one of these, or is malformed, is shown as it stands.

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ui {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color; ///< The text's own colour when absent.
    float size = 0;             ///< In local units.
    bool bold = false;
    bool italic = false;
    int link = -1; ///< Index into `Markup::links`.
};

struct Markup {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links; ///< Their ids, in order of appearance.
};

/// Reads UTF-8 (a bad byte becomes U+FFFD). Without `richText` every character is shown as it stands. Sizes are
/// absolute ("<size=36>"), relative to the text's size ("<size=150%>") or changes of it ("<size=+10>"), from 0 to
/// 100000. Colours are
/// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name (black, blue, green, orange, purple, red, white, yellow), quoted or not.
Markup ParseMarkup(std::string_view text, float size, bool richText = true);

/// A colour as rich text writes it, or nothing.
std::optional<Color> ParseMarkupColor(std::string_view text);

} // namespace Engine::Ui
