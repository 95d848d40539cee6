#pragma once

/// Turns a text asset into something the settings can use.

#include <optional>
#include <string>

namespace Orvane::Framework::Settings::Utilities::Parser::Abstract {

template <class T>
class VyraParser {
public:
    virtual ~VyraParser() = default;
    virtual T Parse(const std::optional<std::string>& asset) = 0;
};

} // namespace Orvane::Framework::Settings::Utilities::Parser::Abstract
