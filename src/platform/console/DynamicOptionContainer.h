#pragma once

/// A container to which rows are added at run time, one by one.

#include "platform/console/OptionContainer.h"

#include <string_view>

namespace Engine {

class DynamicOptionContainer final : public OptionContainer {
public:
    std::vector<Option> Options() override { return _options; }

    void AddOption(Option option)
    {
        _options.push_back(std::move(option));
        OptionsChanged.Raise();
    }

    /// Every row of that name.
    void RemoveOption(std::string_view name)
    {
        if (std::erase_if(_options, [&](const Option& option) { return option.name == name; }) > 0)
            OptionsChanged.Raise();
    }

    std::size_t Count() const { return _options.size(); }

private:
    std::vector<Option> _options;
};

} // namespace Engine
