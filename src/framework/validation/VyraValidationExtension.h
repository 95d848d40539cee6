#pragma once

/// The walk that tests an object's validation marks: each marked field of its field table is tested against its marks,
/// then validated in turn, so the messages of a whole tree of records come back in one result. A value that is
/// already being validated further up the walk is not entered again, so a cycle ends the walk.

#include "framework/validation/ValidationAttributes.h"
#include "framework/validation/ValidationResult.h"
#include "platform/Fields.h"
#include "platform/object/TypeName.h"

#include <algorithm>
#include <tuple>
#include <typeindex>
#include <vector>

namespace Orvane::Framework::Validation::Extensions {

namespace Detail {

using Attributes::Abstract::VyraValidationAttribute;

template <class Mark>
constexpr bool IsValidation = std::derived_from<Mark, VyraValidationAttribute>;

template <class Marks>
struct AnyValidation;
template <class... Marks>
struct AnyValidation<std::tuple<Marks...>> : std::bool_constant<(IsValidation<Marks> || ...)> {};

template <class FieldRow>
constexpr bool HasValidation = AnyValidation<std::remove_cvref_t<decltype(std::declval<FieldRow>().marks)>>::value;

/// The objects on the way from the root to the one being validated. A record's first member shares its address, so
/// the type counts too.
using Path = std::vector<std::pair<const void*, std::type_index>>;

template <class T>
ValidationResult ValidateObject(const T* object, Path& path);

/// Validates a field's value as an object of its own: what it points at, or itself.
template <class V>
ValidationResult ValidateValue(const V& value, Path& path)
{
    if constexpr (Attributes::Detail::IsNullable<V>::value)
        return ValidateObject(value ? &*value : nullptr, path);
    else
        return ValidateObject(&value, path);
}

template <class T>
ValidationResult ValidateObject(const T* object, Path& path)
{
    ValidationResult result;
    if (!object) {
        result.AddError("Object Validation", "Object is null.");
        return result;
    }
    if constexpr (Engine::HasFields<T>) {
        const std::pair<const void*, std::type_index> here{object, typeid(T)};
        if (std::ranges::find(path, here) != path.end())
            return result;
        path.push_back(here);
        const std::string group = Engine::TypeName(typeid(*object));
        Engine::ForEachField(*object, [&](const auto& field, const auto& value) {
            using Row = std::remove_cvref_t<decltype(field)>;
            if constexpr (HasValidation<Row>) {
                std::apply(
                    [&](const auto&... marks) {
                        [[maybe_unused]] const auto test = [&](const auto& mark) {
                            if constexpr (IsValidation<std::remove_cvref_t<decltype(mark)>>) {
                                if (!mark.IsValid(value))
                                    result.AddError(group, mark.FormatErrorMessage(field.name));
                            }
                        };
                        (test(marks), ...);
                    },
                    field.marks);
                result.Merge(ValidateValue(value, path));
            }
        });
        path.pop_back();
    }
    return result;
}

} // namespace Detail

namespace VyraValidationExtension {

/// "Object is null." in the group "Object Validation" for a missing object; otherwise the failed marks of its fields
/// and of theirs.
template <class T>
ValidationResult VyraValidate(const T* object)
{
    Detail::Path path;
    return Detail::ValidateObject(object, path);
}

template <class T>
ValidationResult VyraValidate(const T& object)
{
    return VyraValidate(&object);
}

} // namespace VyraValidationExtension

} // namespace Orvane::Framework::Validation::Extensions
