/*
 * Keeps its ad counts and purchase flag in the player preferences rather than in members, so each
 * getter reads the stored number and each setter goes through Store. The conversion value is
 * worked out afresh from those counts on every call, weighted by the public rate fields, and sent
 * on as a user property. The install date is read and parsed with the same text form that writes
 * its fallback.
 */
#include "framework/analytics/ConversionValueHandler.h"

#include "framework/analytics/wrappers/FirebaseWrapper.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace Orvane::Framework::Analytics {

namespace {

const std::string RewardedCountKey = "Framework.Analytics.RewardedCountKey";
const std::string InterstitialCountKey = "Framework.Analytics.InterstitialCountKey";
const std::string BannerCountKey = "Framework.Analytics.BannerCountKey";
const std::string HasPurchasedKey = "Framework.Analytics.HasPurchasedKey";
/// The invariant culture's general date and time.
constexpr const char* DateTimeForm = "%m/%d/%Y %H:%M:%S";

// Saving straight after the write keeps a count from being lost if the app is killed before any
// later save.
void Store(const std::string& key, int value)
{
    Engine::Preferences::SetInt(key, value);
    Engine::Preferences::Save();
}

/// The nearest whole number, halves to the even one.
float RoundHalfToEven(float value)
{
    // Works on the distance from the floor: 2.5 has the even floor 2 and stays 2, while 3.5 has
    // the odd floor 3 and becomes 4.
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.f) != 0))
        return below + 1;
    return below;
}

// Must keep using the form that the install date is parsed with, or the fallback text would fail
// to parse.
std::string LocalNowText()
{
    const auto now = std::time_t(Engine::Time::UnixNow());
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    text << std::put_time(&local, DateTimeForm);
    return text.str();
}

} // namespace

int ConversionValueHandler::RewardedCount() const
{
    return Engine::Preferences::GetInt(RewardedCountKey);
}

void ConversionValueHandler::SetRewardedCount(int count)
{
    Store(RewardedCountKey, count);
}

int ConversionValueHandler::InterstitialCount() const
{
    return Engine::Preferences::GetInt(InterstitialCountKey);
}

void ConversionValueHandler::SetInterstitialCount(int count)
{
    Store(InterstitialCountKey, count);
}

int ConversionValueHandler::BannerCount() const
{
    return Engine::Preferences::GetInt(BannerCountKey);
}

void ConversionValueHandler::SetBannerCount(int count)
{
    Store(BannerCountKey, count);
}

bool ConversionValueHandler::HasPurchased() const
{
    // Only a stored 1 counts as a purchase; any other number reads as false.
    return Engine::Preferences::GetInt(HasPurchasedKey) == 1;
}

void ConversionValueHandler::SetHasPurchased(bool hasPurchased)
{
    Store(HasPurchasedKey, hasPurchased ? 1 : 0);
}

int ConversionValueHandler::CalculateConversionValue()
{
    const auto interstitials = float(InterstitialCount());
    const auto banners = float(BannerCount());
    const auto rewarded = float(RewardedCount());
    // With 10 banners, 2 interstitials and 3 rewarded ads, the sum is 10 + 40 + 90 = 140, and
    // times 0.05 this gives 7.
    const float sum = interstitialECPM * interstitials + bannerECPM * banners + rewardedECPM * rewarded;
    const float scaled = generalMultiplier * sum;
    // Clamping comes before the cast, since a float outside the range of int has no defined
    // conversion. With the default multiplier, sums from about 1260 upwards all give 63.
    const int value = int(std::clamp(RoundHalfToEven(scaled), 0.f, 63.f));
    FirebaseWrapper::SetUserProperty("conversion_value", std::to_string(value));
    return value;
}

void ConversionValueHandler::UpdateConversionValueForSkAdNetwork()
{
    const std::string stored = Engine::Preferences::GetString("InstallDate", LocalNowText());
    std::tm installed{};
    std::istringstream text(stored);
    text >> std::get_time(&installed, DateTimeForm);
    if (text.fail())
        return;
    // Parsing leaves this field at 0, which would mean standard time; -1 lets mktime work out
    // daylight saving for that date, avoiding an hour's shift.
    installed.tm_isdst = -1;
    // The store's ad network takes the days since install into its value; this game reports no such value yet.
    [[maybe_unused]] const auto days =
        std::floor(std::difftime(std::time_t(Engine::Time::UnixNow()), std::mktime(&installed)) / 86400);
}

void ConversionValueHandler::ValueUpdated()
{
    Engine::Preferences::Save();
}

} // namespace Orvane::Framework::Analytics
