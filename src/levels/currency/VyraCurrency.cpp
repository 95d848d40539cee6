/*
 * Reads and writes one currency's amount in the save store and tells listeners how much it
 * changed. Each add becomes a set, and both setters go through Store, which refuses or clamps the
 * amount before any event is raised. The plain setter raises the visible update, while the one
 * with a sender position raises a flight instead.
 */
#include "levels/currency/VyraCurrency.h"

#include "core/save/SaveService.h"
#include "levels/currency/CurrencyScriptable.h"
#include "platform/Log.h"

#include <cmath>

namespace Orvane::CurrencySystem {

using SaveSystem::SaveService;

VyraCurrency::VyraCurrency(std::shared_ptr<const CurrencyScriptable> currencyScriptable)
    : _currencyScriptable(std::move(currencyScriptable))
{}

std::string VyraCurrency::SaveKey() const
{
    // The stored amount is found only by this exact text, so changing the prefix or a definition's
    // key makes the currency read 0 again.
    return fmt::format("{0}{1}", "Vyra.CurrencyService.Currencies.", _currencyScriptable->key);
}

double VyraCurrency::Currency() const
{
    return SaveService::Get(SaveKey(), 0.0);
}

std::optional<double> VyraCurrency::Store(double amount)
{
    // Read before the write, because the callers need the old amount to work out the change.
    const double old = Currency();
    // Not a number would spread through every sum that follows, and neither it nor an infinity can be saved.
    if (!std::isfinite(amount)) {
        Engine::Log::Warning("The amount of {} cannot be {}: it stays {}.", SaveKey(), amount, old);
        return std::nullopt;
    }
    SaveService::Set(SaveKey(), amount < 0 ? 0.0 : amount);
    return old;
}

double VyraCurrency::SetCurrency(double amount, bool isInstant)
{
    // The change is measured on the stored amounts, after clamping: with 30 stored, adding -50
    // asks for -20, stores 0 and raises -30. A refused amount raises nothing.
    if (const std::optional<double> old = Store(amount); old && OnVisibleCurrencyUpdate.HasListeners())
        OnVisibleCurrencyUpdate.Raise(Currency() - *old, isInstant, 0);
    return Currency();
}

double VyraCurrency::SetCurrency(double amount, Engine::Vector2 senderPos, CompletionCallback onComplete,
                                 std::uint32_t vyraFlowOverride)
{
    const std::optional<double> old = Store(amount);
    if (!old)
        return Currency();
    // Counted before the event, so that a listener reading FlightCount gets this flight's own
    // number. The count also grows when nobody listens.
    ++_flightCount;
    if (OnCurrencyUpdateVyraFlow.HasListeners())
        OnCurrencyUpdateVyraFlow.Raise(Currency() - *old, senderPos, std::move(onComplete), vyraFlowOverride);
    return Currency();
}

double VyraCurrency::AddCurrency(double amount, bool isInstant)
{
    // A sum that is not finite is refused by Store, which leaves the amount as it was.
    return SetCurrency(Currency() + amount, isInstant);
}

double VyraCurrency::AddCurrency(double amount, Engine::Vector2 senderPos, CompletionCallback onComplete,
                                 std::uint32_t vyraFlowOverride)
{
    return SetCurrency(Currency() + amount, senderPos, std::move(onComplete), vyraFlowOverride);
}

} // namespace Orvane::CurrencySystem
