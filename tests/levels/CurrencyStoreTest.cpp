/*
 * Tests how currencies store their amounts, announce changes, refuse bad input and are looked up.
 * An amount set on a currency goes to the save service under that currency's key and must survive
 * a restart. A change is announced either as a plain update or as a flight, not as both. The
 * fixture keeps a journal of the plain updates, and tests that need a starting amount set it first
 * and then clear the journal.
 */
#include "core/CoreTest.h"
#include "core/registry/VyraSettings.h"
#include "core/save/SaveService.h"
#include "levels/currency/CurrencyScriptable.h"
#include "levels/currency/CurrencyService.h"

#include <cmath>
#include <limits>

namespace Testing {
namespace {

using Orvane::VyraSettings;
using Orvane::CurrencySystem::CurrencyScriptable;
using Orvane::CurrencySystem::CurrencyService;
using Orvane::CurrencySystem::VyraCurrency;
using Orvane::SaveSystem::SaveService;

// Each call makes a new object, so two definitions with the same key are still different
// definitions.
std::shared_ptr<CurrencyScriptable> Definition(std::string key)
{
    auto definition = std::make_shared<CurrencyScriptable>();
    definition->key = std::move(key);
    return definition;
}

/// A running application whose template settings list the coin twice and the gem once.
class CurrencyStore : public CoreTest {
protected:
    void Configure(Runtime& runtime) override
    {
        CoreTest::Configure(runtime);
        Resources::Register<VyraSettings>("VyraSettings", [this] {
            auto settings = std::make_shared<VyraSettings>();
            // `listed` is read when this function runs and not when it is registered, so a test
            // can change the list before a restart.
            settings->currencyScriptables = listed;
            return settings;
        });
    }

    void SetUp() override
    {
        CoreTest::SetUp();
        service = NewObject("Currencies").AddComponent<CurrencyService>();
        // A plain pointer to a currency of the first service. Tests that restart the application
        // ask a new service instead.
        currency = service->GetCurrency(0).Get();
        currency->OnVisibleCurrencyUpdate.Subscribe(*service, [this](double delta, bool isInstant, std::uint64_t) {
            heard.push_back({delta, isInstant});
        });
    }

    struct Heard {
        double delta;
        bool isInstant;
        bool operator==(const Heard&) const = default;
    };

    std::shared_ptr<CurrencyScriptable> coin = Definition("Coin");
    std::shared_ptr<CurrencyScriptable> gem = Definition("Gem");
    std::vector<std::shared_ptr<CurrencyScriptable>> listed{coin, gem, coin};
    Ref<CurrencyService> service;
    VyraCurrency* currency = nullptr;
    std::vector<Heard> heard;
};

TEST_F(CurrencyStore, KeepsEachAmountUnderItsKeyAcrossARestart)
{
    // The save key is a fixed prefix followed by the definition's key, so changing a definition's
    // key would cut it off from its stored amount.
    EXPECT_EQ(currency->SaveKey(), "Vyra.CurrencyService.Currencies.Coin");
    EXPECT_EQ(currency->Currency(), 0);
    currency->SetCurrency(250);
    service->GetCurrency("Gem")->SetCurrency(3);
    Restart();

    EXPECT_EQ(SaveService::Get("Vyra.CurrencyService.Currencies.Coin", 0.0), 250);
    auto& again = NewObject().AddComponent<CurrencyService>();
    EXPECT_EQ(again.GetCurrency(0)->Currency(), 250);
    EXPECT_EQ(again.GetCurrency(*gem)->Currency(), 3);
}

TEST_F(CurrencyStore, TellsTheChangeOfTheStoredAmount)
{
    currency->SetCurrency(100);
    heard.clear();

    // Amounts stop at 0, and the announced change is what really happened to the store: from 100
    // to 0 is -100, although -50 was asked for.
    EXPECT_EQ(currency->SetCurrency(-50), 0);
    EXPECT_EQ(currency->Currency(), 0);
    EXPECT_EQ(currency->AddCurrency(500, true), 500);
    EXPECT_EQ(currency->AddCurrency(-20), 480);
    EXPECT_EQ(heard, (std::vector<Heard>{{-100, false}, {500, true}, {-20, false}}));
}

class CurrencyRefusal : public CurrencyStore, public ::testing::WithParamInterface<double> {};

TEST_P(CurrencyRefusal, KeepsTheStoredAmountOfWhatIsNotAFiniteNumber)
{
    currency->SetCurrency(100);
    heard.clear();
    int flights = 0;
    currency->OnCurrencyUpdateVyraFlow.Subscribe(*service, [&](double, Vector2, auto, std::uint32_t) { ++flights; });

    // Each of the three refused calls returns the untouched 100 and leaves one warning. None of
    // them may announce a change or count as a flight.
    EXPECT_EQ(currency->SetCurrency(GetParam()), 100);
    EXPECT_EQ(currency->AddCurrency(GetParam(), true), 100);
    EXPECT_EQ(currency->AddCurrency(GetParam(), Vector2{0, 0}), 100);

    EXPECT_EQ(currency->Currency(), 100);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(currency->FlightCount(), 0u);
    EXPECT_EQ(log.Warnings().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(, CurrencyRefusal,
                         ::testing::Values(std::nan(""), std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()));

TEST_F(CurrencyStore, RefusesASumThatOverflows)
{
    currency->SetCurrency(std::numeric_limits<double>::max());
    // The sum of two largest doubles is infinity, so it is refused like other values that aren't
    // finite, and the old amount stays.
    EXPECT_EQ(currency->AddCurrency(std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(CurrencyStore, StartsAFlightWithTheChangeOfTheStoredAmount)
{
    currency->SetCurrency(100);
    heard.clear();
    struct Flight {
        double delta;
        Vector2 from;
        std::uint32_t pieces;
    };
    std::vector<Flight> flights;
    int completions = 0;
    // This listener takes the place of a panel and calls the completion itself. The second change
    // below passes no completion, hence the check.
    currency->OnCurrencyUpdateVyraFlow.Subscribe(
        *service,
        [&](double delta, Vector2 from, const VyraCurrency::CompletionCallback& onComplete, std::uint32_t pieces) {
            flights.push_back({delta, from, pieces});
            if (onComplete)
                onComplete();
        });

    EXPECT_EQ(currency->AddCurrency(
                  500, Vector2{10, -20}, [&] { ++completions; }, 7),
              600);
    // The amount is held at 0, so this flight carries -600 and not -601.
    EXPECT_EQ(currency->SetCurrency(-1, Vector2{0, 0}), 0);

    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].delta, 500);
    EXPECT_EQ(flights[0].from, (Vector2{10, -20}));
    EXPECT_EQ(flights[0].pieces, 7u);
    EXPECT_EQ(flights[1].delta, -600);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(currency->FlightCount(), 2u);
    // A flight is not also a change to show at once.
    EXPECT_TRUE(heard.empty());
}

TEST_F(CurrencyStore, FindsCurrenciesByIndexKeyAndDefinition)
{
    EXPECT_EQ(service->Currencies().size(), 3u);
    EXPECT_EQ(service->GetCurrency(1)->GetCurrencyScriptable(), gem);
    EXPECT_FALSE(service->GetCurrency(3));
    EXPECT_FALSE(service->GetCurrency(-1));
    EXPECT_EQ(service->GetCurrency("Coin").Get(), currency);
    // Keys are case sensitive, and a lookup by definition goes by the object: a new definition
    // with the key "Coin" isn't found.
    EXPECT_FALSE(service->GetCurrency("coin"));
    EXPECT_EQ(service->GetCurrency(*gem).Get(), service->GetCurrency(1).Get());
    EXPECT_FALSE(service->GetCurrency(*Definition("Coin")));

    // The repeated definition is a second currency with the same amount.
    service->GetCurrency(2)->SetCurrency(42);
    // Both coin entries have the same save key, so an amount set through one is read through the
    // other.
    EXPECT_EQ(currency->Currency(), 42);
}

TEST_F(CurrencyStore, HasNoCurrenciesWhenTheSettingsListNone)
{
    listed.clear();
    Restart();
    auto& empty = NewObject().AddComponent<CurrencyService>();
    // With an empty list, the call without arguments gives an empty reference instead of failing.
    EXPECT_FALSE(empty.GetCurrency());
}

} // namespace
} // namespace Testing
