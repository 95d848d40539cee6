#pragma once

/// Comma-separated tables from text assets.

#include <optional>
#include <string>
#include <vector>

namespace Orvane::Framework::Common {

/// The table's width is that of its first line. A row holds at most that many cells, and fewer when its line has
/// fewer.
struct CsvMatrix {
    int columns = 0;
    std::vector<std::vector<std::string>> rows;
};

namespace TextAssetExtension {

/// Splits at every line feed and every comma, with no quoting and no trimming. No text logs "CSV File is null." and
/// gives no rows.
CsvMatrix CreateCsvMatrix(const std::optional<std::string>& csv);

} // namespace TextAssetExtension

} // namespace Orvane::Framework::Common
