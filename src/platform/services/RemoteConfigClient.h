#pragma once

#include "platform/tasks/CompletionSource.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Services {

/// Whether the remote-configuration client can run on this device.
enum class DependencyStatus { Available, Unavailable };

/// Where a value came from: nowhere (an empty text), the defaults the game registered, or the fetched values.
enum class ValueSource { Static, Default, Remote };

/// What a typed read of a value that does not convert throws.
class ConfigValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value as the client holds it: a text, read as the type the caller asks for.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    ValueSource Source() const { return _source; }

    /// A decimal whole number with an optional sign, and nothing else; an empty static value reads as 0.
    std::int64_t LongValue() const;
    /// A decimal number; an empty static value reads as 0.
    double DoubleValue() const;
    /// "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", "" in any case.
    bool BooleanValue() const;

private:
    std::string _text;
    ValueSource _source = ValueSource::Static;
};

using DefaultValue = std::variant<std::string, std::int64_t, double, bool>;
using DefaultValues = std::vector<std::pair<std::string, DefaultValue>>;

/// The remote-configuration client. Every request answers through a `CompletionSource`, awaited on the frame loop.
class IRemoteConfigClient {
public:
    virtual ~IRemoteConfigClient() = default;

    virtual CompletionSource<DependencyStatus> CheckDependencies() = 0;
    /// Replaces the defaults, which answer for every key that the active values lack.
    virtual CompletionSource<> SetDefaults(DefaultValues defaults) = 0;
    /// Fetches the values, or reuses those fetched less than `cacheExpiration` ago. They wait for `Activate`.
    virtual CompletionSource<> Fetch(std::chrono::seconds cacheExpiration) = 0;
    /// Makes the fetched values the active ones; true when there were fetched values to activate.
    virtual CompletionSource<bool> Activate() = 0;
    /// The active value, else the default, else an empty static value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

/// The host's client; without one, a client whose dependency check reports it unavailable.
IRemoteConfigClient& RemoteConfig();

/// The text form in which a default is held: whole numbers in decimal, booleans "true" or "false".
std::string DefaultText(const DefaultValue& value);

} // namespace Engine::Services
