#pragma once

/// One currency at run time: its amount, kept in the save store and never below 0, and the news of every change, for
/// the panels that show it.

#include "platform/Math.h"
#include "platform/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvane::CurrencySystem {

class CurrencyScriptable;

class VyraCurrency final : public Engine::Object {
public:
    using CompletionCallback = std::function<void()>;
    /// Counts the flights of a currency from 1; a landing piece names the flight it belongs to, and 0 names none.
    using FlightNumber = std::uint64_t;

    explicit VyraCurrency(std::shared_ptr<const CurrencyScriptable> currencyScriptable);

    const std::shared_ptr<const CurrencyScriptable>& GetCurrencyScriptable() const { return _currencyScriptable; }
    /// "Vyra.CurrencyService.Currencies." and the currency's key.
    std::string SaveKey() const;

    /// 0 until something is stored.
    double Currency() const;

    /// Stores the amount, 0 for a negative one, tells `OnVisibleCurrencyUpdate` the change of the stored amount, and
    /// returns what is stored. An amount that is not a finite number is refused with a warning.
    double SetCurrency(double amount, bool isInstant = false);
    /// The same, but the change flies in from `senderPos` (from the root canvas's centre, in its units): it is told to
    /// `OnCurrencyUpdateVyraFlow` as a new flight.
    double SetCurrency(double amount, Engine::Vector2 senderPos, CompletionCallback onComplete = {},
                       std::uint32_t vyraFlowOverride = 0);
    double AddCurrency(double amount, bool isInstant = false);
    double AddCurrency(double amount, Engine::Vector2 senderPos, CompletionCallback onComplete = {},
                       std::uint32_t vyraFlowOverride = 0);

    /// The flights begun so far; the last one begun has this number.
    FlightNumber FlightCount() const { return _flightCount; }

    /// A change to show: its amount, whether it is shown at once rather than counted up, and the flight of the
    /// landing piece that brings it (0 for a change of the stored amount).
    Engine::Event<double, bool, FlightNumber> OnVisibleCurrencyUpdate;
    /// A flight: the change of the stored amount, where it starts, what to call when its last piece lands, and a
    /// number of pieces to use instead of the currency's own rule when above 0.
    Engine::Event<double, Engine::Vector2, CompletionCallback, std::uint32_t> OnCurrencyUpdateVyraFlow;

private:
    /// The stored amount before the change, or nothing when the amount is refused.
    std::optional<double> Store(double amount);

    std::shared_ptr<const CurrencyScriptable> _currencyScriptable;
    FlightNumber _flightCount = 0;
};

} // namespace Orvane::CurrencySystem
