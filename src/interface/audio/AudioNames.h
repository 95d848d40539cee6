#pragma once

/// How effects and tracks are found by name, and the list of standard names that authoring tools offer.

#include "platform/object/Ref.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::AudioSystem::AudioNames {

/// One standard name: the group it is listed under, the constant's own name and its value.
struct NamedConstant {
    std::string_view group;
    std::string_view name;
    std::string_view value;
};

/// What a list of choices shows ("Common/ButtonTap") and what choosing it writes ("ButtonTap").
struct NameChoice {
    std::string label;
    std::string value;
};

/// Equal once white space is cut from both ends; exact and case-sensitive otherwise.
bool Matches(std::string_view name, std::string_view wanted);

std::vector<NameChoice> ChoicesOf(std::span<const NamedConstant> constants);

/// The first live entry, in list order, whose name matches.
template <class T, class GetName>
Engine::Ref<T> FindFirst(const std::vector<Engine::Ref<T>>& list, std::string_view wanted, GetName getName)
{
    for (const Engine::Ref<T>& entry : list) {
        if (entry && Matches(getName(*entry), wanted))
            return entry;
    }
    return {};
}

} // namespace Orvane::AudioSystem::AudioNames
