#pragma once

/// Reads the SDK key table: a header, then one key a row, as type, data, platform and value.

#include "framework/settings/SdkKeys.h"
#include "framework/settings/utilities/parser/abstract/VyraParser.h"

#include <optional>
#include <vector>

namespace Orvane::Framework::Settings::Utilities::Parser {

/// None, with an error line, for a table whose header has fewer than four cells or that has a row shorter than its
/// header: such a table must change no key. Blank rows are skipped.
class VyraCsvParser final : public Abstract::VyraParser<std::optional<std::vector<GameKeysData>>> {
public:
    std::optional<std::vector<GameKeysData>> Parse(const std::optional<std::string>& asset) override;
};

} // namespace Orvane::Framework::Settings::Utilities::Parser
