#pragma once

/// The suffixes of abbreviated numbers: entry e - 1 stands for 1000 to the power e. "k", "m", "b", "t" and "q", then
/// "aa" to "zz" with the first letter changing slowest, 681 in all, enough for every finite double.

#include <array>
#include <cstddef>
#include <string_view>

namespace Orvane::ExtensionHelpers {

class SuffixTable {
public:
    static constexpr std::size_t Count = 5 + 26 * 26;

    constexpr SuffixTable()
    {
        constexpr std::string_view singles = "kmbtq";
        for (std::size_t i = 0; i < singles.size(); ++i)
            _letters[i] = {singles[i], '\0'};
        for (std::size_t i = 0; i < 26 * 26; ++i)
            _letters[singles.size() + i] = {char('a' + i / 26), char('a' + i % 26)};
    }

    constexpr std::size_t size() const { return Count; }

    constexpr std::string_view operator[](std::size_t index) const
    {
        return {_letters[index].data(), index < 5 ? 1u : 2u};
    }

private:
    std::array<std::array<char, 2>, Count> _letters{};
};

inline constexpr SuffixTable CURRENCY_ABBREVATIONS{};

} // namespace Orvane::ExtensionHelpers
