#pragma once

/// A set of console rows that a type declares once in its table. The console shows a registered container as pages
/// by category and re-reads a row when the container says that its property changed.

#include "platform/console/Option.h"
#include "platform/object/Event.h"
#include "platform/object/Object.h"

#include <string_view>
#include <vector>

namespace Engine {

class OptionContainer : public Object {
public:
    /// The rows, in declaration order. Asked again whenever the console rebuilds its pages.
    virtual std::vector<Option> Options() = 0;

    /// Raised with the container and the name of the property that changed.
    Event<OptionContainer&, std::string_view> PropertyChanged;

    /// Raised when rows come or go, so that the console builds its pages anew.
    Event<> OptionsChanged;

    virtual void OnPropertyChanged(std::string_view propertyName)
    {
        if (PropertyChanged.HasListeners())
            PropertyChanged.Raise(*this, propertyName);
    }
};

} // namespace Engine
