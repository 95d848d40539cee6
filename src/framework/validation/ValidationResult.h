#pragma once

/// The messages of a validation, grouped by the short name of the type whose member failed.

#include <string>
#include <utility>
#include <vector>

namespace Orvane::Framework::Validation::Extensions {

class ValidationResult {
public:
    /// Groups in the order they were first added, each with its messages in order.
    using Groups = std::vector<std::pair<std::string, std::vector<std::string>>>;

    bool IsValid() const { return Errors.empty(); }

    void AddError(const std::string& name, std::string message);
    /// Adds every message of `other`, group by group.
    void Merge(const ValidationResult& other);

    Groups Errors;
};

} // namespace Orvane::Framework::Validation::Extensions

namespace Orvane::Framework::Settings::Extensions {
using Validation::Extensions::ValidationResult;
} // namespace Orvane::Framework::Settings::Extensions
