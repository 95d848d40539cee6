/*
 * Builds one VyraCurrency for each definition in the settings and finds it again by position, key
 * or definition. Initialize fills the list that the three lookups search, so before it has run, or
 * without settings, each of them returns none. The service owns the currencies; callers get
 * references into its list.
 */
#include "levels/currency/CurrencyService.h"

#include "core/registry/VyraSettings.h"
#include "levels/currency/CurrencyScriptable.h"

#include <algorithm>

namespace Orvane::CurrencySystem {

void CurrencyService::Initialize()
{
    BaseService::Initialize();
    // A repeated call starts from an empty list instead of appending a second set.
    currencies.clear();
    const std::shared_ptr<VyraSettings> settings = Settings();
    if (!settings)
        return;
    // Null definitions are skipped, so indexes count created currencies: from gold, null, gem, gem
    // gets index 1. The lookups below rely on this when they dereference each currency's
    // definition unchecked.
    for (const std::shared_ptr<CurrencyScriptable>& scriptable : settings->CurrencyScriptables()) {
        if (scriptable)
            currencies.push_back(std::make_unique<VyraCurrency>(scriptable));
    }
}

Engine::Ref<VyraCurrency> CurrencyService::GetCurrency(int index) const
{
    if (index < 0 || std::size_t(index) >= currencies.size())
        return {};
    return currencies[std::size_t(index)].get();
}

Engine::Ref<VyraCurrency> CurrencyService::GetCurrency(std::string_view key) const
{
    const auto found = std::ranges::find_if(
        currencies, [&](const auto& currency) { return currency->GetCurrencyScriptable()->key == key; });
    return found == currencies.end() ? nullptr : found->get();
}

Engine::Ref<VyraCurrency> CurrencyService::GetCurrency(const CurrencyScriptable& scriptable) const
{
    // Compares addresses, so a clone with the same key is not found here; the key lookup would
    // find it.
    const auto found = std::ranges::find_if(
        currencies, [&](const auto& currency) { return currency->GetCurrencyScriptable().get() == &scriptable; });
    return found == currencies.end() ? nullptr : found->get();
}

} // namespace Orvane::CurrencySystem
