/*
 * Collects messages under group names, with Merge feeding each message through AddError so that
 * groups of the same name join instead of repeating.
 */
#include "framework/validation/ValidationResult.h"

#include <algorithm>

namespace Orvane::Framework::Validation::Extensions {

void ValidationResult::AddError(const std::string& name, std::string message)
{
    auto group = std::ranges::find(Errors, name, &Groups::value_type::first);
    // insert returns the new group's position, so the push below serves found and new groups
    // alike.
    if (group == Errors.end())
        group = Errors.insert(Errors.end(), {name, {}});
    group->second.push_back(std::move(message));
}

void ValidationResult::Merge(const ValidationResult& other)
{
    for (const auto& [name, messages] : other.Errors) {
        for (const std::string& message : messages)
            AddError(name, message);
    }
}

} // namespace Orvane::Framework::Validation::Extensions
