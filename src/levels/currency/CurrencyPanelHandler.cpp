/*
 * Shows the amount of one currency and keeps it in step with changes, count-ups and flying pieces.
 * `PreAppear` takes the stored amount as the baseline and subscribes; disappearing or disabling
 * unsubscribes and settles a running count-up. A change that flies goes to the flow handler, whose
 * landing pieces come back through `OnVyraReach` and are raised on the currency, reaching this
 * panel as visible updates. `shownCurrency` is the settled amount, `animatingCurrency` the change
 * still being counted up, and `currentRoutine` tells whether that change is pending.
 */
#include "levels/currency/CurrencyPanelHandler.h"

#include "core/extensions/DoubleExtensions.h"
#include "core/extensions/FloatExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "interface/vyraflow/VyraFlowHandler.h"
#include "levels/currency/CurrencyScriptable.h"
#include "levels/currency/CurrencyService.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Ui.h"

#include <fmt/format.h>

namespace Orvane::CurrencySystem {

using namespace Engine;

VyraFlow::VyraFlowHandler& CurrencyPanelHandler::FlowHandler()
{
    if (!_flowHandler)
        _flowHandler = GetComponent<VyraFlow::VyraFlowHandler>();
    // Needs a flow handler on the same object, as the result is dereferenced unchecked.
    // `OnDissappearOrDisable` does its own lookup so that it also works without one.
    return *_flowHandler;
}

void CurrencyPanelHandler::OnEnable()
{
    if (isInitialized)
        return;
    const Ref<CurrencyService> service = Vyra::GetService<CurrencyService>();
    // Returns before `isInitialized` is set, so a panel enabled ahead of the service tries again
    // the next time it is enabled.
    if (!service)
        return;
    // A panel without a `currencyScriptable` gets no currency, and the null checks on `currency`
    // in the other methods then cover both.
    currency = currencyScriptable ? service->GetCurrency(*currencyScriptable) : nullptr;
    isInitialized = true;
}

void CurrencyPanelHandler::OnDisable()
{
    OnDissappearOrDisable();
}

void CurrencyPanelHandler::PreAppear()
{
    if (!currency)
        return;
    VyraFlow::VyraFlowHandler& flow = FlowHandler();
    // An appear of a panel that is already shown must not listen twice.
    flow.OnVyraReach.Unsubscribe(*this);
    flow.OnVyraReach.Subscribe(*this, &CurrencyPanelHandler::OnVyraReach);
    flow.vyraFlowPiece = currency->GetCurrencyScriptable()->vyraPiece;

    // The stored amount already holds every flight begun so far, and whatever a count-up was adding.
    if (currentRoutine)
        currentRoutine->Stop();
    currentRoutine.reset();
    animatingCurrency = 0;
    OnCurrencyUpdate(currency->Currency());
    shownCurrency = currency->Currency();
    // Flights up to this number are part of the baseline. If the amount is 150 including 50 from
    // flight 3, late pieces tagged 3 are ignored and those tagged 4 are added.
    shownFlights = currency->FlightCount();

    currency->OnVisibleCurrencyUpdate.Unsubscribe(*this);
    currency->OnVisibleCurrencyUpdate.Subscribe(*this, &CurrencyPanelHandler::OnVisibleCurrencyUpdate);
    if (const auto& icon = currency->GetCurrencyScriptable()->icon; icon && currencyIcon) {
        currencyIcon->SetSprite(icon);
        currencyIcon->SetNativeSize();
    }
    if (currencyScriptable->willTrackVyraFlow) {
        // Only the panel that appeared last starts the flights of its currency.
        currency->OnCurrencyUpdateVyraFlow.Clear();
        currency->OnCurrencyUpdateVyraFlow.Subscribe(*this, &CurrencyPanelHandler::OnCurrencyUpdateVyraFlow);
    }
}

void CurrencyPanelHandler::PreDisappear()
{
    OnDissappearOrDisable();
}

void CurrencyPanelHandler::OnDissappearOrDisable()
{
    if (!currency)
        return;
    currency->OnVisibleCurrencyUpdate.Unsubscribe(*this);
    if (currencyScriptable->willTrackVyraFlow)
        currency->OnCurrencyUpdateVyraFlow.Unsubscribe(*this);
    if (const Ref<VyraFlow::VyraFlowHandler> flow = GetComponent<VyraFlow::VyraFlowHandler>())
        flow->OnVyraReach.Unsubscribe(*this);
    SettleCountUp();
}

// Books the whole pending change at once, without redrawing. With 100 settled and a count-up of 50
// showing 120, `shownCurrency` becomes 150. Clearing `currentRoutine` keeps a second call from
// adding the change again.
void CurrencyPanelHandler::SettleCountUp()
{
    if (!currentRoutine)
        return;
    currentRoutine->Stop();
    currentRoutine.reset();
    shownCurrency += animatingCurrency;
}

void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double delta, bool isInstant, VyraCurrency::FlightNumber flight)
{
    // A piece of a flight that began before this appearance is already in the amount shown.
    if (flight != 0 && flight <= shownFlights)
        return;
    const bool isActive = GetGameObject().IsActiveInHierarchy();
    // Must run before `animatingCurrency` is overwritten, because it adds the old change.
    SettleCountUp();
    animatingCurrency = delta;
    // With 100 settled and 50 still counting up, an instant piece of 10 first settles to 150 and
    // then shows 160. An inactive panel takes this path whatever `isInstant` says. No routine is
    // left, so `animatingCurrency` is not added later.
    if (isInstant || !isActive) {
        OnCurrencyUpdate(shownCurrency + delta);
        shownCurrency += delta;
    } else {
        currentRoutine = StartRoutine(CurrencyUpdateRoutine(delta));
    }
}

// `targetCurrency` is the change, not the new total: from 100, a value of 50 counts up to 150.
// `shownCurrency` stays at 100 until the end, so that an interruption can settle the full change.
Task CurrencyPanelHandler::CurrencyUpdateRoutine(double targetCurrency)
{
    const double fromCurrency = shownCurrency;
    const double toCurrency = shownCurrency + targetCurrency;
    constexpr float animTime = 1;
    float timer = 0;
    do {
        timer += Time::Delta();
        OnCurrencyUpdate(FloatExtensions::Lerp(timer / animTime, fromCurrency, toCurrency));
        co_await NextFrame();
    } while (timer < animTime);

    shownCurrency += animatingCurrency;
    // Draws the exact total, since the timer rarely lands on `animTime` in the last frame of the
    // loop.
    OnCurrencyUpdate(shownCurrency);
    currentRoutine.reset();
    animatingCurrency = 0;
}

// Only draws: the value may be one step of a count-up, so keeping `shownCurrency` right is left to
// the callers.
void CurrencyPanelHandler::OnCurrencyUpdate(double value)
{
    const CurrencyScriptable& definition = *currencyScriptable;
    std::string text = definition.willAbbrivate
                           ? DoubleExtensions::AbbrivateNum(value)
                           : Engine::Text::FormatNumber(value, {.groupThousands = definition.willFormat});
    if (StringExtensions::IsNullOrWhiteSpace(text))
        text = "0";
    if (!StringExtensions::IsNullOrWhiteSpace(definition.specialFormat)) {
        try {
            // The pattern is data known only at run time, hence `fmt::runtime`, and a bad one
            // throws. The assignment is then not reached, so the plain number is still shown. A
            // pattern of "{} left" turns 150 into "150 left".
            text = fmt::format(fmt::runtime(definition.specialFormat), text);
        } catch (const fmt::format_error& error) {
            Log::Warning("The format \"{}\" of {} does not fit the amount: {}", definition.specialFormat,
                         definition.key, error.what());
        }
    }
    if (currencyText)
        currencyText->SetText(std::move(text));
    StartRoutine(UpdateBackground());
}

Task CurrencyPanelHandler::UpdateBackground()
{
    // The width is read at the end of the frame, after the text has changed, and not straight
    // after `SetText`. With a text 80 wide and a modifier of 20, the background becomes 100 wide
    // and keeps its height.
    co_await EndOfFrame();
    if (backgroundRect && currencyText) {
        const float width = currencyText->GetRectTransform().Size().x + backgroundWidthModifier;
        backgroundRect->SetSizeDelta({width, backgroundRect->SizeDelta().y});
    }
}

void CurrencyPanelHandler::OnCurrencyUpdateVyraFlow(double delta, Vector2 from,
                                                    const VyraCurrency::CompletionCallback& onComplete,
                                                    std::uint32_t vyraAmountOverride)
{
    // Without an icon the pieces fly to the panel itself.
    Transform& target = currencyIcon ? currencyIcon->GetTransform() : GetTransform();
    // This number travels with the pieces as their tag and returns in `OnVyraReach`, where it is
    // compared with `shownFlights`.
    const VyraCurrency::FlightNumber flight = currency->FlightCount();
    // An override above 0 is the piece count itself; 0 lets the count follow from the amount, up
    // to `maxVyraAmount`.
    if (vyraAmountOverride > 0)
        FlowHandler().SpawnVyraFlow(delta, vyraAmountOverride, from, target, onComplete, flight);
    else
        FlowHandler().SpawnVyraFlow(delta, currencyScriptable->vyraPerPoint, currencyScriptable->maxVyraAmount, from,
                                    target, onComplete, flight);
}

// The piece is raised on the currency and not added here, so this panel counts it through its own
// subscription, once. It is raised as instant, which also settles a count-up that is still
// running.
void CurrencyPanelHandler::OnVyraReach(double amount, std::uint64_t flight)
{
    // Every shown panel of the currency adds the piece at once.
    if (currency && currency->OnVisibleCurrencyUpdate.HasListeners())
        currency->OnVisibleCurrencyUpdate.Raise(amount, true, flight);
}

void CurrencyPanelHandler::Update()
{
    if (Input::GetKeyDown(Key::A) && IsVisible() && currency)
        currency->AddCurrency(500, Vector2{0, 0}, {}, 0);
}

} // namespace Orvane::CurrencySystem
