#pragma once

/// Per-install counts of the ads shown, in the player preferences, and the conversion value from 0 to 63 that they
/// give: an estimate of what the install has earned.

namespace Orvane::Framework::Analytics {

class ConversionValueHandler {
public:
    /// Each setter stores its value and saves the preferences at once.
    int RewardedCount() const;
    void SetRewardedCount(int count);
    int InterstitialCount() const;
    void SetInterstitialCount(int count);
    int BannerCount() const;
    void SetBannerCount(int count);
    bool HasPurchased() const;
    void SetHasPurchased(bool hasPurchased);

    /// Sends the value as the user property "conversion_value", and returns it.
    int CalculateConversionValue();

    /// Counts the days since the stored install date, which nothing uses yet.
    void UpdateConversionValueForSkAdNetwork();
    void RegisterAppToSkAdNetwork() {}
    void ValueUpdated();

    float bannerECPM = 1;
    float interstitialECPM = 20;
    float rewardedECPM = 30;
    float generalMultiplier = 0.05f;
};

} // namespace Orvane::Framework::Analytics
