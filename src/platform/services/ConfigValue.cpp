/*
 * Turns the text of a remote value into a number or a boolean, and a registered default into such
 * a text. The typed reads share one rule: the whole text must convert, or Refuse throws a
 * ConfigValueError that quotes it. An empty text gets special treatment that differs between the
 * numeric reads and the boolean one.
 */
#include "platform/services/RemoteConfigClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Engine::Services {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative char values,
    // which bytes outside ASCII can be.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

[[noreturn]] void Refuse(const std::string& text, std::string_view type)
{
    throw ConfigValueError(fmt::format("The remote value \"{}\" is not {}", text, type));
}

} // namespace

std::int64_t ConfigValue::LongValue() const
{
    // Only a key found nowhere reads as 0; an empty default or fetched text goes on and is
    // refused.
    if (_source == ValueSource::Static && _text.empty())
        return 0;
    // std::from_chars takes a leading minus but no plus, so the plus is cut off first: "+12" is
    // parsed as "12".
    std::string_view digits = _text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, as in "12px", and the error check refuses numbers
    // beyond 64 bits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        Refuse(_text, "a whole number");
    return value;
}

double ConfigValue::DoubleValue() const
{
    if (_source == ValueSource::Static && _text.empty())
        return 0;
    std::string_view digits = _text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        Refuse(_text, "a number");
    return value;
}

bool ConfigValue::BooleanValue() const
{
    static constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
    // The empty text is listed here, so it reads as false whatever its source.
    static constexpr std::array<std::string_view, 7> falsehoods{"0", "false", "f", "no", "n", "off", ""};
    const std::string lower = Lower(_text);
    if (std::ranges::find(truths, lower) != truths.end())
        return true;
    if (std::ranges::find(falsehoods, lower) != falsehoods.end())
        return false;
    Refuse(_text, "a boolean");
}

std::string DefaultText(const DefaultValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, bool>)
                return held ? "true" : "false";
            else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace Engine::Services
