/*
 * Compares names without regard to the white space around them, and turns the table of standard
 * names into labelled choices.
 */
#include "interface/audio/AudioNames.h"

namespace Orvane::AudioSystem::AudioNames {

namespace {

bool IsBlank(char c)
{
    // A fixed set of six characters, so the result does not depend on the locale as `std::isspace`
    // does.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // Still a view into the caller's text; nothing is copied.
    return text;
}

} // namespace

bool Matches(std::string_view name, std::string_view wanted)
{
    // " ButtonTap\n" matches "ButtonTap", but "buttontap" does not. Two names of nothing but
    // blanks match each other.
    return Trimmed(name) == Trimmed(wanted);
}

std::vector<NameChoice> ChoicesOf(std::span<const NamedConstant> constants)
{
    std::vector<NameChoice> choices;
    choices.reserve(constants.size());
    for (const NamedConstant& constant : constants)
        choices.push_back(
            {std::string(constant.group) + "/" + std::string(constant.name), std::string(constant.value)});
    return choices;
}

} // namespace Orvane::AudioSystem::AudioNames
