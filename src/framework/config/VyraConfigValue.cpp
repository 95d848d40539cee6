/*
 * Parses the held text anew on each call: booleans go through one fixed pattern and come out false
 * when it does not match, while both number readers share a template that throws unless the entire
 * text converts.
 */
#include "framework/config/VyraConfigValue.h"

#include <fmt/format.h>

#include <charconv>
#include <regex>
#include <stdexcept>

namespace Orvane::Framework::Config {

namespace {

template <class T>
T ReadWhole(const std::string& text, std::string_view what)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the "p", " 12" fails at its space, and a number too large for T reports an
    // error, so each of them throws.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, what));
    return value;
}

} // namespace

bool VyraConfigValue::BooleanValue() const
{
    static const std::regex truth("^(1|true|t|yes|y|on)$", std::regex::icase);
    return std::regex_match(value, truth);
}

double VyraConfigValue::DoubleValue() const
{
    return ReadWhole<double>(value, "a number");
}

std::int64_t VyraConfigValue::LongValue() const
{
    return ReadWhole<std::int64_t>(value, "a whole number");
}

} // namespace Orvane::Framework::Config
