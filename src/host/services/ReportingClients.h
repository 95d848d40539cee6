#pragma once

/// The stand-ins for the outside analytics, attribution, social and crash-report clients: each appends what it is
/// told to its own file of the report folder, and nothing leaves the machine. No key or token is written.

#include "host/services/ReportFolder.h"
#include "platform/object/Object.h"
#include "platform/services/AppAnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/ProductAnalyticsClient.h"
#include "platform/services/SocialClient.h"

#include <memory>

namespace Host {

/// "app.jsonl": events with their parameters as texts, and user properties.
class AppAnalyticsFile final : public Engine::Services::IAppAnalyticsClient {
public:
    explicit AppAnalyticsFile(std::shared_ptr<ReportFolder> folder) : _folder(std::move(folder)) {}

    void LogEvent(const std::string& name, const Engine::Services::AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    /// While off, nothing is written.
    void SetCollectionEnabled(bool isEnabled) override { _isEnabled = isEnabled; }

private:
    std::shared_ptr<ReportFolder> _folder;
    bool _isEnabled = true;
};

/// "product.jsonl": progression events.
class ProductAnalyticsFile final : public Engine::Services::IProductAnalyticsClient {
public:
    explicit ProductAnalyticsFile(std::shared_ptr<ReportFolder> folder) : _folder(std::move(folder)) {}

    void Initialize() override {}
    void AddProgressionEvent(Engine::Services::ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03) override;
    /// While off, nothing is written.
    void SetEnabledEventSubmission(bool isEnabled) override { _isEnabled = isEnabled; }

private:
    std::shared_ptr<ReportFolder> _folder;
    bool _isEnabled = true;
};

/// "attribution.jsonl": attribution events and ad revenue. The attribution service is what gives a device id, so this
/// one never has one.
class AttributionFile final : public Engine::Services::IAttributionClient {
public:
    explicit AttributionFile(std::shared_ptr<ReportFolder> folder) : _folder(std::move(folder)) {}

    void Start(const Engine::Services::AttributionConfig& config) override;
    void TrackAdRevenue(const std::string& source, const std::string& payload) override;
    void TrackAdRevenue(const Engine::Services::AdRevenue& revenue) override;
    void TrackEvent(const std::string& eventToken) override;
    std::string DeviceId() const override { return {}; }

private:
    std::shared_ptr<ReportFolder> _folder;
};

/// "social.jsonl": app events with their parameters in their own types. It finishes starting in the frame after
/// `Init`, as a client that asks its platform would.
class SocialFile final : public Engine::Services::ISocialClient, public Engine::Object {
public:
    explicit SocialFile(std::shared_ptr<ReportFolder> folder) : _folder(std::move(folder)) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideApp) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Engine::Services::SocialParameters& parameters) override;

private:
    std::shared_ptr<ReportFolder> _folder;
    bool _isInitialized = false;
    bool _isStarting = false;
};

/// "crash.jsonl": custom keys, the user id, log lines and non-fatal errors.
class CrashFile final : public Engine::Services::ICrashReporter {
public:
    explicit CrashFile(std::shared_ptr<ReportFolder> folder) : _folder(std::move(folder)) {}

    /// While off, nothing is written.
    void SetCollectionEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void Log(const std::string& message) override;
    void LogException(const std::string& type, const std::string& message) override;

private:
    void Write(std::string_view line);

    std::shared_ptr<ReportFolder> _folder;
    bool _isEnabled = true;
};

} // namespace Host
