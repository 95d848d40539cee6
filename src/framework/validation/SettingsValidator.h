#pragma once

/// The validation walk as the framework settings' own validator offers it.

#include "framework/validation/VyraValidationExtension.h"

namespace Utilities {

class SettingsValidator {
public:
    template <class T>
    Orvane::Framework::Settings::Extensions::ValidationResult Validate(const T& settings) const
    {
        return ValidateInternal(&settings);
    }

    template <class T>
    Orvane::Framework::Settings::Extensions::ValidationResult ValidateInternal(const T* object) const
    {
        return Orvane::Framework::Validation::Extensions::VyraValidationExtension::VyraValidate(object);
    }
};

} // namespace Utilities
