#pragma once

/// One remote value as text, read as the type the caller wants.

#include <cstdint>
#include <string>

namespace Orvane::Framework::Config {

class VyraConfigValue {
public:
    explicit VyraConfigValue(std::string value) : value(std::move(value)) {}

    const std::string& StringValue() const { return value; }
    /// True for the whole text "1", "true", "t", "yes", "y" or "on", in any case.
    bool BooleanValue() const;
    /// Throw `std::invalid_argument` for a text that does not read whole as their type.
    double DoubleValue() const;
    std::int64_t LongValue() const;

private:
    std::string value;
};

} // namespace Orvane::Framework::Config
