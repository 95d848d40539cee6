#pragma once

/// Compares dotted version texts such as "1.10.2", piece by piece as numbers.

#include <string_view>
#include <vector>

namespace Orvane::Framework::VyraVersionUtils {

/// -1 when `a` is older than `b`, 1 when newer, and 0 when they are equal or either is empty.
int CompareVersions(std::string_view a, std::string_view b);

/// The pieces between the points, with every "_internal" removed first. A piece that is not a whole number in the
/// invariant culture's number styles counts as 0.
std::vector<int> VersionStringToInts(std::string_view version);

/// 0 past the last piece.
int VersionPiece(const std::vector<int>& pieces, std::size_t index);

/// Exact, case-sensitive equality of the texts.
bool IsEqualVersion(std::string_view a, std::string_view b);

} // namespace Orvane::Framework::VyraVersionUtils
