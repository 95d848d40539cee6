#pragma once

/// One row of the debug console: a button that runs an operation, or a value with a getter and, unless it is read
/// only, a setter.

#include "platform/console/OptionValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class OptionKind { Button, Value };

struct Option {
    std::string name;
    std::string category;
    /// Lower comes first within its category; equal ones keep the order in which they were declared.
    int sortPriority = 0;
    OptionKind kind = OptionKind::Value;
    OptionType type = OptionType::Text;

    std::function<void()> press;
    std::function<OptionValue()> get;
    /// Empty for a read-only row.
    std::function<void(const OptionValue&)> set;

    /// The names of a choice's values, by index.
    std::vector<std::string> choices;
    /// An editor's bounds; the setter still sees whatever is written.
    std::optional<double> minimum;
    std::optional<double> maximum;

    bool IsReadOnly() const { return kind == OptionKind::Value && !set; }
};

/// A row over a getter and a setter of any value type a row can hold.
template <class V>
Option MakeValueOption(std::string category, std::string name, std::function<V()> get, std::function<void(V)> set,
                       int sortPriority = 0)
{
    Option option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.sortPriority = sortPriority;
    option.type = OptionTypeOf<V>();
    option.get = [get = std::move(get)] { return ToOptionValue<V>(get()); };
    if (set)
        option.set = [set = std::move(set)](const OptionValue& value) { set(FromOptionValue<V>(value)); };
    return option;
}

/// The table of a container type's rows, built over one instance's own methods.
template <class Owner>
class OptionTable {
public:
    explicit OptionTable(Owner& owner) : _owner(owner) {}

    OptionTable& Button(std::string category, std::string name, void (Owner::*method)())
    {
        Option option;
        option.name = std::move(name);
        option.category = std::move(category);
        option.kind = OptionKind::Button;
        option.press = [this_ = &_owner, method] { (this_->*method)(); };
        _options.push_back(std::move(option));
        return *this;
    }

    template <class V>
    OptionTable& Value(std::string category, std::string name, V (Owner::*get)() const, void (Owner::*set)(V))
    {
        Owner* self = &_owner;
        _options.push_back(MakeValueOption<V>(
            std::move(category), std::move(name), [self, get] { return (self->*get)(); },
            [self, set](V value) { (self->*set)(value); }));
        return *this;
    }

    template <class V>
    OptionTable& ReadOnly(std::string category, std::string name, V (Owner::*get)() const)
    {
        Owner* self = &_owner;
        _options.push_back(
            MakeValueOption<V>(std::move(category), std::move(name), [self, get] { return (self->*get)(); }, {}));
        return *this;
    }

    /// Names the values of the last row, an enumeration or a number that stands for one.
    OptionTable& Choices(std::vector<std::string> names)
    {
        _options.back().choices = std::move(names);
        _options.back().type = OptionType::Choice;
        return *this;
    }

    /// Bounds the editor of the last row.
    OptionTable& Range(double minimum, double maximum)
    {
        _options.back().minimum = minimum;
        _options.back().maximum = maximum;
        return *this;
    }

    std::vector<Option> Build() { return std::move(_options); }

private:
    Owner& _owner;
    std::vector<Option> _options;
};

} // namespace Engine
