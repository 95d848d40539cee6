#pragma once

/// Marks on the rows of the framework's field tables.

#include <string_view>

namespace Orvane::Framework::Config::Attributes {

/// The remote-config key that overrides the field, and whether its value is JSON.
struct VyraConfigAttribute {
    constexpr VyraConfigAttribute(std::string_view id, bool isJson = false) : Id(id), IsJson(isJson) {}

    std::string_view Id;
    bool IsJson;
};

/// Set at run time only: neither the asset nor a saved copy holds it.
struct Transient {};

} // namespace Orvane::Framework::Config::Attributes
