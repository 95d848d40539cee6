#include "platform/Services.h"
#include "platform/services/ClientOf.h"

#include <map>

namespace Engine::Services {

namespace {

/// A device without the remote-configuration service: the dependency check fails, and only defaults answer.
class NoRemoteConfig final : public IRemoteConfigClient {
public:
    CompletionSource<DependencyStatus> CheckDependencies() override
    {
        // The answer is settled before it is returned, so the result is there as soon as the
        // caller looks at it.
        CompletionSource<DependencyStatus> answer;
        answer.SetResult(DependencyStatus::Unavailable);
        return answer;
    }

    CompletionSource<> SetDefaults(DefaultValues defaults) override
    {
        // Clearing first makes each call a full replacement: keys from an earlier call do not
        // linger. Within one list, a repeated key keeps its last value.
        _defaults.clear();
        for (const auto& [key, value] : defaults)
            _defaults[key] = DefaultText(value);
        return Done();
    }

    CompletionSource<> Fetch(std::chrono::seconds /*cacheExpiration*/) override
    {
        CompletionSource<> answer;
        // The failure travels inside the completion source, so the call itself does not throw and
        // the error reaches whoever awaits the result.
        answer.SetError(std::make_exception_ptr(std::runtime_error("There is no remote configuration here")));
        return answer;
    }

    CompletionSource<bool> Activate() override
    {
        CompletionSource<bool> answer;
        // Fetch always fails here, so there are never fetched values to activate.
        answer.SetResult(false);
        return answer;
    }

    ConfigValue GetValue(const std::string& key) const override
    {
        const auto found = _defaults.find(key);
        // A default of whole number 5 is held as "5" and reads back through LongValue as 5, with
        // source Default. An unknown key yields an empty static value, which LongValue and
        // DoubleValue read as 0 and BooleanValue as false.
        return found == _defaults.end() ? ConfigValue() : ConfigValue(found->second, ValueSource::Default);
    }

private:
    static CompletionSource<> Done()
    {
        CompletionSource<> answer;
        answer.SetResult();
        return answer;
    }

    std::map<std::string, std::string> _defaults;
};

// Handlers can still subscribe to the inherited token event, but nothing in this class raises it.
class NoAppAnalytics final : public IAppAnalyticsClient {
public:
    void LogEvent(const std::string& /*name*/, const AnalyticsParameters& /*parameters*/) override {}
    void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) override {}
    void SetCollectionEnabled(bool /*isEnabled*/) override {}
};

class NoInstallations final : public IInstallationService {
public:
    CompletionSource<std::string> RequestToken(bool /*forceRefresh*/) override
    {
        CompletionSource<std::string> answer;
        // The error is set before the return, on the caller's own thread, not later from a worker.
        answer.SetError(std::make_exception_ptr(std::runtime_error("There is no installation service here")));
        return answer;
    }
};

// The inherited settings can be filled in as usual; Initialize does not read them.
class NoProductAnalytics final : public IProductAnalyticsClient {
public:
    void Initialize() override {}
    void AddProgressionEvent(ProgressionStatus /*status*/, const std::string& /*progression01*/,
                             const std::string& /*progression02*/, const std::string& /*progression03*/) override
    {}
    void SetEnabledEventSubmission(bool /*isEnabled*/) override {}
};

class NoAttribution final : public IAttributionClient {
public:
    void Start(const AttributionConfig& /*config*/) override {}
    void TrackAdRevenue(const std::string& /*source*/, const std::string& /*payload*/) override {}
    void TrackAdRevenue(const AdRevenue& /*revenue*/) override {}
    void TrackEvent(const std::string& /*eventToken*/) override {}
    std::string DeviceId() const override { return {}; }
};

/// A social client that never finishes starting, so its callers drop every event.
class NoSocial final : public ISocialClient {
public:
    bool IsInitialized() const override { return false; }
    // Both callbacks are discarded uncalled, so nothing that must happen may hang on onInitialized
    // alone.
    void Init(std::function<void()> /*onInitialized*/, std::function<void(bool)> /*onHideApp*/) override {}
    void ActivateApp() override {}
    void LogAppEvent(const std::string& /*name*/, std::optional<float> /*valueToSum*/,
                     const SocialParameters& /*parameters*/) override
    {}
};

class NoCrashReporter final : public ICrashReporter {
public:
    void SetCollectionEnabled(bool /*isEnabled*/) override {}
    void SetCustomKey(const std::string& /*key*/, const std::string& /*value*/) override {}
    void SetUserId(const std::string& /*userId*/) override {}
    void Log(const std::string& /*message*/) override {}
    void LogException(const std::string& /*type*/, const std::string& /*message*/) override {}
};

// The callback is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the next frame resumes it.
Task AnswerWithoutIdentifier(AdvertisingIdentifierCallback callback)
{
    // Waiting a frame keeps the promise that the answer never arrives while Request is still
    // running.
    co_await NextFrame();
    callback("", false, "This device gives no advertising identifier");
}

class NoAdvertisingIdentifier final : public IAdvertisingIdentifier, public Object {
public:
    void Request(AdvertisingIdentifierCallback callback) override
    {
        // Each request starts a task of its own, so two requests bring two answers.
        StartTask(*this, AnswerWithoutIdentifier(std::move(callback)));
    }
};

} // namespace

IRemoteConfigClient& RemoteConfig()
{
    return Detail::ClientOr<IRemoteConfigClient, NoRemoteConfig>();
}

IAppAnalyticsClient& AppAnalytics()
{
    return Detail::ClientOr<IAppAnalyticsClient, NoAppAnalytics>();
}

IInstallationService& Installations()
{
    return Detail::ClientOr<IInstallationService, NoInstallations>();
}

IProductAnalyticsClient& ProductAnalytics()
{
    return Detail::ClientOr<IProductAnalyticsClient, NoProductAnalytics>();
}

IAttributionClient& Attribution()
{
    return Detail::ClientOr<IAttributionClient, NoAttribution>();
}

ISocialClient& Social()
{
    return Detail::ClientOr<ISocialClient, NoSocial>();
}

ICrashReporter& CrashReporter()
{
    return Detail::ClientOr<ICrashReporter, NoCrashReporter>();
}

IAdvertisingIdentifier& AdvertisingIdentifier()
{
    return Detail::ClientOr<IAdvertisingIdentifier, NoAdvertisingIdentifier>();
}

} // namespace Engine::Services
