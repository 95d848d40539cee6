/*
 * Cuts a text into lines and each line into cells with the same `Split`, taking the width from the
 * first line.
 */
#include "framework/common/TextAssetExtension.h"

#include "platform/Log.h"

#include <string_view>

namespace Orvane::Framework::Common::TextAssetExtension {

namespace {

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is added even when empty, so "a," gives two pieces and an
    // empty text gives one. `lines.front()` relies on there being at least one.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace

CsvMatrix CreateCsvMatrix(const std::optional<std::string>& csv)
{
    if (!csv) {
        Engine::Log::Error("CSV File is null.");
        return {};
    }
    CsvMatrix matrix;
    const std::vector<std::string> lines = Split(*csv, '\n');
    matrix.columns = int(Split(lines.front(), ',').size());
    for (const std::string& line : lines) {
        std::vector<std::string> cells = Split(line, ',');
        // Short rows are not padded: under "a,b" the line "1,2,3" keeps two cells and "1" stays at
        // one. Check a row's own size before indexing it.
        if (int(cells.size()) > matrix.columns)
            cells.resize(std::size_t(matrix.columns));
        matrix.rows.push_back(std::move(cells));
    }
    return matrix;
}

} // namespace Orvane::Framework::Common::TextAssetExtension
