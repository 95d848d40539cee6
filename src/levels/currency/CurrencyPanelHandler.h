#pragma once

/// Shows one currency's amount: it counts changes up over a second, widens its background to the text, and lets an
/// amount added with a flight arrive as flying pieces that each add their share as they land. While it is visible,
/// the key A adds a flight of 500.

#include "interface/panels/BasePanel.h"
#include "levels/currency/VyraCurrency.h"
#include "platform/Tasks.h"

#include <memory>
#include <optional>

namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

namespace Orvane::VyraFlow {
class VyraFlowHandler;
} // namespace Orvane::VyraFlow

namespace Orvane::CurrencySystem {

class CurrencyPanelHandler final : public PanelSystem::BasePanel {
public:
    /// Authored.
    std::shared_ptr<CurrencyScriptable> currencyScriptable;
    Engine::Ref<Engine::Ui::Text> currencyText;
    Engine::Ref<Engine::Ui::Image> currencyIcon;
    Engine::Ref<Engine::Ui::RectTransform> backgroundRect;
    /// Added to the text's width for the background's, from -100 to 100.
    float backgroundWidthModifier = 0;

    /// The flow handler on the panel's own object.
    VyraFlow::VyraFlowHandler& FlowHandler();
    /// None until the currency service is found, or for good when it has no currency for the definition.
    const Engine::Ref<VyraCurrency>& Currency() const { return currency; }
    /// The amount the panel considers shown.
    double ShownCurrency() const { return shownCurrency; }

    /// Binds the currency, once.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void PreAppear() override;
    void PreDisappear() override;

private:
    void OnDissappearOrDisable();
    void OnVisibleCurrencyUpdate(double delta, bool isInstant, VyraCurrency::FlightNumber flight);
    void OnCurrencyUpdateVyraFlow(double delta, Engine::Vector2 from,
                                  const VyraCurrency::CompletionCallback& onComplete, std::uint32_t vyraAmountOverride);
    void OnVyraReach(double amount, std::uint64_t flight);
    /// Writes the amount as the definition says, and fits the background to it at the end of the frame.
    void OnCurrencyUpdate(double value);
    /// Stops a running count-up, and puts what it was adding into the shown amount.
    void SettleCountUp();
    Engine::Task CurrencyUpdateRoutine(double targetCurrency);
    Engine::Task UpdateBackground();

    Engine::Ref<VyraFlow::VyraFlowHandler> _flowHandler;
    /// Set while a count-up runs.
    std::optional<Engine::TaskHandle> currentRoutine;
    double shownCurrency = 0;
    double animatingCurrency = 0;
    Engine::Ref<VyraCurrency> currency;
    bool isInitialized = false;
    /// The flights begun by the panel's latest appearance, whose amounts the shown amount already holds.
    VyraCurrency::FlightNumber shownFlights = 0;
};

} // namespace Orvane::CurrencySystem
