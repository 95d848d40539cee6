#pragma once

/// The template's currencies: one run-time currency for each definition in the template settings, in their order.

#include "core/registry/BaseService.h"
#include "levels/currency/VyraCurrency.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orvane::CurrencySystem {

class CurrencyService final : public BaseService<CurrencyService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// A definition listed twice gives two currencies that share a key, and so an amount.
    void Initialize() override;

    /// None for an index outside the list.
    Engine::Ref<VyraCurrency> GetCurrency(int index = 0) const;
    /// The first whose definition has this key.
    Engine::Ref<VyraCurrency> GetCurrency(std::string_view key) const;
    /// The first of this very definition.
    Engine::Ref<VyraCurrency> GetCurrency(const CurrencyScriptable& scriptable) const;

    const std::vector<std::unique_ptr<VyraCurrency>>& Currencies() const { return currencies; }

private:
    std::vector<std::unique_ptr<VyraCurrency>> currencies;
};

} // namespace Orvane::CurrencySystem
