#pragma once

/// A type lists its authored fields once, and everything that walks fields (reading JSON, copying, validating) reads
/// that table.
///
///     static constexpr auto Fields()
///     {
///         return std::tuple{Field("speed", &Settings::speed), Field("key", &Settings::key, Required{})};
///     }

#include <string_view>
#include <tuple>
#include <type_traits>

namespace Engine {

/// One row of a field table: a name, a member, and any marks that a walk may look for.
template <class Owner, class Value, class... Marks>
struct Field {
    constexpr Field(std::string_view fieldName, Value Owner::*fieldMember, Marks... fieldMarks)
        : name(fieldName), member(fieldMember), marks(fieldMarks...)
    {}

    template <class Mark>
    static constexpr bool Has = (std::is_same_v<Mark, Marks> || ...);

    std::string_view name;
    Value Owner::*member;
    std::tuple<Marks...> marks;
};

template <class T>
concept HasFields = requires
{
    T::Fields();
};

/// Calls `visit(field, value)` for every field, in the table's order.
template <HasFields T, class Visit>
void ForEachField(T& object, Visit visit)
{
    std::apply([&](const auto&... field) { (visit(field, object.*field.member), ...); }, T::Fields());
}

} // namespace Engine
