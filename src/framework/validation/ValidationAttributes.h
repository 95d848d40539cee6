#pragma once

/// Marks on the rows of a field table that say what a value must satisfy, for `VyraValidate`.

#include "framework/common/abstract/VyraPlatformSpecific.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvane::Framework::Validation::Attributes {

namespace Abstract {

/// The base of every validation mark. A mark has `IsValid(value)` for the value of the field it stands on, and
/// `FormatErrorMessage(name)` for the field's name.
struct VyraValidationAttribute {};

} // namespace Abstract

namespace Detail {

template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};

/// Whether the value is there: a plain value always is.
template <class V>
bool IsPresent(const V& value)
{
    if constexpr (IsNullable<V>::value)
        return bool(value);
    else
        return true;
}

/// A text per platform, such as a settings key: its value for the running platform is what must be filled.
template <class V>
concept PerPlatformText = std::derived_from<V, Common::Abstract::VyraPlatformSpecific<std::string>>;

} // namespace Detail

/// The value must be there.
struct VyraRequiredAttribute : Abstract::VyraValidationAttribute {
    template <class V>
    bool IsValid(const V& value) const
    {
        return Detail::IsPresent(value);
    }

    std::string FormatErrorMessage(std::string_view name) const { return "The " + std::string(name) + " is null."; }
};

/// The value must be a 32-bit whole number within the bounds that are set, and not 0 unless `CanBeZero`.
struct VyraRequiredIntAttribute : Abstract::VyraValidationAttribute {
    std::optional<int> Min;
    std::optional<int> Max;
    bool CanBeZero = false;

    template <class V>
    bool IsValid(const V& value) const
    {
        if constexpr (std::is_same_v<V, int>)
            return IsNumberValid(value);
        else if constexpr (std::is_same_v<V, std::optional<int>>)
            return value && IsNumberValid(*value);
        else
            return false;
    }

    constexpr bool IsNumberValid(int number) const
    {
        return (!Min || number >= *Min) && (!Max || number <= *Max) && IsNumberZero(number);
    }

    constexpr bool IsNumberZero(int number) const { return number != 0 || CanBeZero; }

    std::string FormatErrorMessage(std::string_view name) const
    {
        return "The " + std::string(name) + " does not fit given conditions";
    }
};

/// The value must be a text that is not empty, or a text per platform whose value for the running platform is not.
struct VyraRequiredStringAttribute : Abstract::VyraValidationAttribute {
    template <class V>
    bool IsValid(const V& value) const
    {
        if constexpr (std::is_same_v<V, std::string>)
            return !value.empty();
        else if constexpr (std::is_same_v<V, std::optional<std::string>>)
            return value && !value->empty();
        else if constexpr (Detail::PerPlatformText<V>)
            return !value.Value().empty();
        else
            return false;
    }

    std::string FormatErrorMessage(std::string_view name) const
    {
        return "The " + std::string(name) + " is empty or null.";
    }
};

} // namespace Orvane::Framework::Validation::Attributes

/// The settings carry the same marks under names of their own.
namespace Orvane::Framework::Settings::Attributes {

namespace Abstract {
using Validation::Attributes::Abstract::VyraValidationAttribute;
} // namespace Abstract

using Validation::Attributes::VyraRequiredAttribute;
using Validation::Attributes::VyraRequiredIntAttribute;
using Validation::Attributes::VyraRequiredStringAttribute;

} // namespace Orvane::Framework::Settings::Attributes
