#pragma once

/// Rich-text markup for the interface's text and the log, and small string utilities.

#include "platform/math/Color.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Orvane::StringExtensions {

std::string ToBold(std::string_view str);
std::string ToItalic(std::string_view str);
std::string ToSize(std::string_view str, int size);

/// "<color=#RRGGBBAA>str</color>", in capital hex digits.
std::string ToColor(std::string_view str, Engine::Color color);
/// The colour as given: "#1ABC9C" or a colour name.
std::string ToColor(std::string_view str, std::string_view clr);

std::string RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString);

/// The first `maxLength` characters, or the whole text when it is no longer; nothing for a negative length.
std::string Truncate(std::string_view value, int maxLength);

/// Removes ASCII and Unicode white space.
std::string RemoveAllWhiteSpaces(std::string_view str);

/// Empty, or nothing but ASCII and Unicode white space.
bool IsNullOrWhiteSpace(std::string_view str);

/// Escaped for an address, with each blank as "%20".
std::string EscapeURL(std::string_view url);

std::string ToTitleCase(std::string_view value);

/// Reads "2024-05-31", "2024-05-31 18:30", "2024-05-31T18:30:05.25Z", "2024-05-31T18:30+02:00", "2024/05/31" and
/// "05/31/2024 18:30:05"; a time without an offset is taken as UTC. Anything else, and an empty text, gives
/// `defaultValue`.
std::chrono::system_clock::time_point StringToDateTime(std::string_view value,
                                                       std::chrono::system_clock::time_point defaultValue);

/// The symbol of the currency with this ISO code, or the code itself when no region pays in it.
std::string ToCurrencySymbol(std::string_view isoCode);

} // namespace Orvane::StringExtensions
