/*
 * Gives tests in-memory replacements for the outside services, so they can check what was sent
 * without a network. RecordingClients turns calls into text lines, counters and flags, and Provide
 * registers its clients with the engine while the test keeps shared ownership and reads the
 * records directly. ScriptedRemoteConfig works the other way round: the test fills in values and
 * decides when a fetch finishes, and the code under test reads them through the usual steps of
 * defaults, fetch and activation.
 */
#pragma once

#include "platform/Services.h"
#include "platform/runtime/Global.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace Testing {

/// Outside clients that write down what they are told, one line per call.
struct RecordingClients {
    struct AppAnalytics final : Services::IAppAnalyticsClient {
        void LogEvent(const std::string& name, const Services::AnalyticsParameters& parameters) override
        {
            // The name comes first, then each parameter as key=value in the order of the
            // container, for example "start level=4".
            std::string line = name;
            for (const auto& [key, value] : parameters)
                line += fmt::format(" {}={}", key, value);
            events.push_back(line);
        }
        void SetUserProperty(const std::string& name, const std::string& value) override
        {
            properties.push_back(name + "=" + value);
        }
        void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }

        std::vector<std::string> events;
        std::vector<std::string> properties;
        // Starts as true, so a test notices collection being switched off; the crash reporter
        // below starts as false and shows the opposite.
        bool isCollecting = true;
    };

    struct ProductAnalytics final : Services::IProductAnalyticsClient {
        // Counted rather than flagged, so that a second start shows up.
        void Initialize() override { ++starts; }
        void AddProgressionEvent(Services::ProgressionStatus status, const std::string& progression01,
                                 const std::string& progression02, const std::string& progression03) override
        {
            // Indexed by the status's numeric value, so the order must match the enum, and a value
            // above 2 would read past the end.
            static constexpr const char* names[] = {"Start", "Complete", "Fail"};
            // The three parts are joined without a separator: "level", "4" and "L5" under Start
            // give "Start level4L5".
            progressions.push_back(
                fmt::format("{} {}{}{}", names[int(status)], progression01, progression02, progression03));
        }
        void SetEnabledEventSubmission(bool isEnabled) override { isSubmitting = isEnabled; }

        std::vector<std::string> progressions;
        int starts = 0;
        bool isSubmitting = true;
    };

    struct Attribution final : Services::IAttributionClient {
        // Keeps a copy of each configuration, so both the values and the number of starts can be
        // checked.
        void Start(const Services::AttributionConfig& given) override { configs.push_back(given); }
        // Both forms of ad revenue go into the same list, so their order of arrival is kept. This
        // one writes the source and the raw payload, the other the six fields separated by spaces.
        void TrackAdRevenue(const std::string& source, const std::string& payload) override
        {
            revenues.push_back(source + " " + payload);
        }
        void TrackAdRevenue(const Services::AdRevenue& revenue) override
        {
            revenues.push_back(fmt::format("{} {} {} {} {} {}", revenue.source, revenue.revenue, revenue.currency,
                                           revenue.networkName, revenue.adUnit, revenue.placement));
        }
        void TrackEvent(const std::string& eventToken) override { events.push_back(eventToken); }
        std::string DeviceId() const override { return deviceId; }

        std::vector<Services::AttributionConfig> configs;
        std::vector<std::string> revenues;
        std::vector<std::string> events;
        // Empty until a test sets it; DeviceId returns it as it stands.
        std::string deviceId;
    };

    /// Starts when told to, or never.
    struct Social final : Services::ISocialClient {
        bool IsInitialized() const override { return isInitialized; }
        void Init(std::function<void()> onInitialized, std::function<void(bool)> /*onHideApp*/) override
        {
            // Set before the callback runs, so the callback can already ask IsInitialized. The
            // callback runs inside Init, and it does so even when startsWhenAsked is false, which
            // plays a client that reports back without having started.
            isInitialized = startsWhenAsked;
            if (onInitialized)
                onInitialized();
        }
        void ActivateApp() override { ++activations; }
        void LogAppEvent(const std::string& name, std::optional<float> /*valueToSum*/,
                         const Services::SocialParameters& parameters) override
        {
            std::string line = name;
            // The values are variants, and visit prints whichever type is held. The key is
            // captured through an initialiser because a C++17 lambda cannot capture a structured
            // binding directly.
            for (const auto& [key, value] : parameters)
                std::visit([&, &key = key](const auto& held) { line += fmt::format(" {}={}", key, held); }, value);
            events.push_back(line);
        }

        bool startsWhenAsked = true;
        bool isInitialized = false;
        int activations = 0;
        std::vector<std::string> events;
    };

    struct Crashes final : Services::ICrashReporter {
        void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
        // Setting a key again replaces its value, so the map shows the latest state and not the
        // history.
        void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }
        void SetUserId(const std::string& userId) override { userIds.push_back(userId); }
        void Log(const std::string& message) override { lines.push_back(message); }
        void LogException(const std::string& type, const std::string& message) override
        {
            // Shares the list with Log, so the order of messages and exceptions can be checked;
            // the type goes in front, as in "type: message".
            lines.push_back(type + ": " + message);
        }

        bool isCollecting = false;
        std::map<std::string, std::string> keys;
        std::vector<std::string> userIds;
        std::vector<std::string> lines;
    };

    /// Provides all of them to the running engine.
    void Provide()
    {
        // Each client is registered under its interface, the type by which the code under test
        // asks for it.
        ProvideGlobal<Services::IAppAnalyticsClient>(app);
        ProvideGlobal<Services::IProductAnalyticsClient>(product);
        ProvideGlobal<Services::IAttributionClient>(attribution);
        ProvideGlobal<Services::ISocialClient>(social);
        ProvideGlobal<Services::ICrashReporter>(crashes);
    }

    std::shared_ptr<AppAnalytics> app = std::make_shared<AppAnalytics>();
    std::shared_ptr<ProductAnalytics> product = std::make_shared<ProductAnalytics>();
    std::shared_ptr<Attribution> attribution = std::make_shared<Attribution>();
    std::shared_ptr<Social> social = std::make_shared<Social>();
    std::shared_ptr<Crashes> crashes = std::make_shared<Crashes>();
};

/// A remote-configuration client whose values a test sets, and whose answers come when the test says.
struct ScriptedRemoteConfig final : Services::IRemoteConfigClient {
    CompletionSource<Services::DependencyStatus> CheckDependencies() override
    {
        CompletionSource<Services::DependencyStatus> answer;
        // Finished before it is returned, so the caller gets the status the test has set without
        // waiting.
        answer.SetResult(status);
        return answer;
    }

    CompletionSource<> SetDefaults(Services::DefaultValues given) override
    {
        // A new set of defaults replaces the old one completely; values are kept as text, the form
        // in which GetValue returns them.
        defaults.clear();
        for (const auto& [key, value] : given)
            defaults[key] = Services::DefaultText(value);
        CompletionSource<> answer;
        answer.SetResult();
        return answer;
    }

    CompletionSource<> Fetch(std::chrono::seconds cacheExpiration) override
    {
        // Recorded for every call, even when the fetch is left pending.
        expirations.push_back(cacheExpiration);
        // With answersAtOnce false the returned source stays open until the test finishes it
        // through the fetch field, with a result or an error.
        if (answersAtOnce)
            fetch.SetResult();
        return fetch;
    }

    CompletionSource<bool> Activate() override
    {
        // Values put in remote become readable here and not before, so a test can change them
        // between a fetch and its activation. The whole map is copied, so a key removed from
        // remote disappears as well.
        active = remote;
        CompletionSource<bool> answer;
        answer.SetResult(true);
        return answer;
    }

    Services::ConfigValue GetValue(const std::string& key) const override
    {
        // Activated values win over defaults. With a default of 1 and a remote value of 2 for the
        // same key, this gives 1 marked Default before Activate and 2 marked Remote after it. A
        // key in neither map gives a default-constructed value.
        if (const auto found = active.find(key); found != active.end())
            return {found->second, Services::ValueSource::Remote};
        if (const auto found = defaults.find(key); found != defaults.end())
            return {found->second, Services::ValueSource::Default};
        return {};
    }

    Services::DependencyStatus status = Services::DependencyStatus::Available;
    bool answersAtOnce = true;
    // The source that Fetch returns, held here so that the test can complete it.
    CompletionSource<> fetch;
    std::map<std::string, std::string> remote;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> defaults;
    std::vector<std::chrono::seconds> expirations;
};

} // namespace Testing
