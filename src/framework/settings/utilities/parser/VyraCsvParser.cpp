/*
 * Turns the CSV matrix into key records, checking the header's width first and then each row
 * before reading its cells. The first short row ends the parse without a result, so callers never
 * get part of a table.
 */
#include "framework/settings/utilities/parser/VyraCsvParser.h"

#include "framework/common/TextAssetExtension.h"
#include "platform/Log.h"

namespace Orvane::Framework::Settings::Utilities::Parser {

namespace {

constexpr int CellsOfARow = 4;

bool IsBlank(const std::vector<std::string>& row)
{
    return row.size() == 1 && (row[0].empty() || row[0] == "\r");
}

std::string TrimCarriageReturns(std::string value)
{
    if (value.find('\r') == std::string::npos)
        return value;
    // Trims both ends only: "\rab\r" has its first kept character at 1 and its last at 2, which
    // gives "ab".
    const std::size_t first = value.find_first_not_of('\r');
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of('\r') - first + 1);
}

} // namespace

std::optional<std::vector<GameKeysData>> VyraCsvParser::Parse(const std::optional<std::string>& asset)
{
    const Common::CsvMatrix matrix = Common::TextAssetExtension::CreateCsvMatrix(asset);
    // No rows at all is an empty key list, not an error.
    if (matrix.rows.empty())
        return std::vector<GameKeysData>{};
    if (matrix.columns < CellsOfARow) {
        Engine::Log::Error("The CSV header has {} cells, fewer than the {} of a key row.", matrix.columns, CellsOfARow);
        return std::nullopt;
    }

    std::vector<GameKeysData> keys;
    for (std::size_t i = 1; i < matrix.rows.size(); ++i) {
        const std::vector<std::string>& row = matrix.rows[i];
        if (IsBlank(row))
            continue;
        // Together with the header check, this ensures that row[0] to row[3] exist below.
        if (int(row.size()) < matrix.columns) {
            Engine::Log::Error("CSV row {} has {} cells, fewer than the header's {}.", i + 1, row.size(),
                               matrix.columns);
            return std::nullopt;
        }
        // Platform text without "Android" in it, even an empty one, counts as IPhone; cells after
        // the fourth are ignored.
        keys.push_back(
            {row[0], row[1],
             row[2].find("Android") != std::string::npos ? Engine::Platform::Android : Engine::Platform::IPhone,
             TrimCarriageReturns(row[3])});
    }
    return keys;
}

} // namespace Orvane::Framework::Settings::Utilities::Parser
