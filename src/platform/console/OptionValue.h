#pragma once

/// The value of a console row, whatever the type behind it, and the conversions between the two.

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace Engine {

/// What the row's editor is: a toggle, a number field, a text field, one character, or a choice among names.
enum class OptionType { Bool, Int, Float, Double, Text, Character, Choice };

/// A choice carries the index of the chosen name as an int; a character is a text of one letter.
using OptionValue = std::variant<bool, int, float, double, std::string>;

/// A value that the row's type cannot take.
class OptionTypeMismatch : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

template <class V>
constexpr OptionType OptionTypeOf()
{
    if constexpr (std::is_same_v<V, bool>)
        return OptionType::Bool;
    else if constexpr (std::is_enum_v<V>)
        return OptionType::Choice;
    else if constexpr (std::is_same_v<V, char>)
        return OptionType::Character;
    else if constexpr (std::is_same_v<V, int>)
        return OptionType::Int;
    else if constexpr (std::is_same_v<V, float>)
        return OptionType::Float;
    else if constexpr (std::is_same_v<V, double>)
        return OptionType::Double;
    else {
        static_assert(std::is_same_v<V, std::string>, "a console row holds a bool, a number, a text or an enum");
        return OptionType::Text;
    }
}

template <class V>
OptionValue ToOptionValue(const V& value)
{
    if constexpr (std::is_enum_v<V>)
        return int(value);
    else if constexpr (std::is_same_v<V, char>)
        return std::string(1, value);
    else
        return value;
}

template <class V, bool = std::is_enum_v<V>>
struct WholeOf {
    using type = V;
};

template <class V>
struct WholeOf<V, true> {
    using type = std::underlying_type_t<V>;
};

/// Numbers convert among themselves, saturating, and not-a-number gives 0; a text stays a text.
template <class V>
V FromOptionValue(const OptionValue& value)
{
    if constexpr (std::is_same_v<V, std::string>) {
        if (const auto* text = std::get_if<std::string>(&value))
            return *text;
        throw OptionTypeMismatch("a text row takes a text");
    } else if constexpr (std::is_same_v<V, char>) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text || text->size() != 1)
            throw OptionTypeMismatch("a character row takes one character");
        return text->front();
    } else {
        if (std::holds_alternative<std::string>(value))
            throw OptionTypeMismatch("a number or toggle row takes no text");
        const double number = std::visit(
            [](const auto& held) -> double {
                if constexpr (std::is_arithmetic_v<std::decay_t<decltype(held)>>)
                    return double(held);
                else
                    return 0;
            },
            value);
        if constexpr (std::is_same_v<V, bool>) {
            return number != 0;
        } else if constexpr (std::is_floating_point_v<V>) {
            return V(number);
        } else {
            using Whole = typename WholeOf<V>::type;
            if (std::isnan(number))
                return V(0);
            if (number <= double(std::numeric_limits<Whole>::min()))
                return V(std::numeric_limits<Whole>::min());
            if (number >= double(std::numeric_limits<Whole>::max()))
                return V(std::numeric_limits<Whole>::max());
            return V(Whole(number));
        }
    }
}

} // namespace Engine
