/*
 * Reads JSON text and shipped data files, and converts JSON strings to colours and eases.
 * ReadDataFile finds and loads a file, then hands it to ParseJson, which checks the nesting before
 * the library parses. Malformed text and bad colour or ease values all surface as `JsonError`.
 */
#include "platform/Json.h"

#include "platform/Files.h"

#include <fmt/format.h>

#include <cctype>

namespace Engine {

namespace {

constexpr int MaxDepth = 256;

/// The deepest nesting of arrays and objects, counted outside strings without parsing, so that a hostile text is
/// refused before anything recursive sees it.
int NestingDepth(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the escaped character keeps \" from ending the string, so brackets after it
            // are still not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level too many already settles the answer, so the rest of the text is not
            // scanned.
            if (deepest > MaxDepth)
                break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

[[noreturn]] void RefuseColor(const Json& json)
{
    throw JsonError(fmt::format("{} is not a colour like \"#RRGGBB\" or \"#RRGGBBAA\"", ToText(json)));
}

} // namespace

Json ParseJson(std::string_view text)
{
    if (NestingDepth(text) > MaxDepth)
        throw JsonError(fmt::format("JSON nested deeper than {} levels", MaxDepth));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // A parse error, or a number too large for a double, such as 1e999.
        throw JsonError(error.what());
    }
}

std::string ToText(const Json& json, int indent)
{
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ReadDataFile(std::string_view relativePath)
{
    const std::string path = Files::Shipped(fmt::format("data/{}", relativePath));
    try {
        return ParseJson(Files::Read(path));
    } catch (const JsonError& error) {
        // Only the JSON errors need the path added; a failed read leaves as the
        // `std::system_error` from Files::Read, which names it already.
        throw JsonError(fmt::format("{}: {}", path, error.what()));
    }
}

void from_json(const Json& json, Color& color)
{
    // Null for anything but a string, so numbers, lists and null are refused here too.
    const auto* text = json.get_ptr<const std::string*>();
    if (!text || (text->size() != 7 && text->size() != 9) || text->front() != '#')
        RefuseColor(json);

    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Each step reads two digits: "#FF8000" gives 255, 128, 0 and keeps the alpha of 255, while
    // nine characters allow a fourth step that replaces it. `color` is assigned only after all
    // digits have passed, so a refused text leaves it unchanged.
    for (std::size_t i = 0; 2 * i + 1 < text->size(); ++i) {
        const int high = HexDigit((*text)[2 * i + 1]);
        const int low = HexDigit((*text)[2 * i + 2]);
        if (high < 0 || low < 0)
            RefuseColor(json);
        channels[i] = std::uint8_t(high * 16 + low);
    }
    color = Color32{channels[0], channels[1], channels[2], channels[3]};
}

void from_json(const Json& json, Ease& ease)
{
    const auto* name = json.get_ptr<const std::string*>();
    const std::optional<Ease> parsed = name ? ParseEase(*name) : std::nullopt;
    if (!parsed)
        throw JsonError(fmt::format("{} is not the name of an ease", ToText(json)));
    ease = *parsed;
}

} // namespace Engine
