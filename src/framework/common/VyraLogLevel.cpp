/*
 * Reads and writes a log level in JSON as its name, using one table for both directions.
 */
#include "framework/common/VyraLogLevel.h"

#include "platform/Json.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace Orvane::Framework::Common {

namespace {

// A name's index is its level's numeric value, so this order must match the enum's.
constexpr std::array<std::string_view, 4> Names = {"ERROR", "WARNING", "DEBUG", "NONE"};

} // namespace

void from_json(const nlohmann::json& json, VyraLogLevel& level)
{
    const std::string name = json.get<std::string>();
    for (std::size_t i = 0; i < Names.size(); ++i) {
        // The match is exact, so "debug" is refused with a `JsonError` where "DEBUG" gives index
        // 2.
        if (Names[i] == name) {
            level = VyraLogLevel(i);
            return;
        }
    }
    throw Engine::JsonError(fmt::format("\"{}\" is not a log level", name));
}

void to_json(nlohmann::json& json, VyraLogLevel level)
{
    json = std::string(Names.at(std::size_t(level)));
}

} // namespace Orvane::Framework::Common
