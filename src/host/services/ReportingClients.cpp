#include "host/services/ReportingClients.h"

#include "platform/Json.h"
#include "platform/Tasks.h"

using namespace Engine;

namespace Host {

namespace {

std::string EventLine(const std::string& name, Json params)
{
    return ToText(Json{{"event", name}, {"params", std::move(params)}});
}

std::string_view StatusName(Services::ProgressionStatus status)
{
    switch (status) {
    case Services::ProgressionStatus::Start: return "Start";
    case Services::ProgressionStatus::Complete: return "Complete";
    case Services::ProgressionStatus::Fail: return "Fail";
    }
    return "Start";
}

Task FinishStarting(bool* isInitialized, std::function<void()> onInitialized)
{
    co_await NextFrame();
    *isInitialized = true;
    if (onInitialized)
        onInitialized();
}

} // namespace

void AppAnalyticsFile::LogEvent(const std::string& name, const Services::AnalyticsParameters& parameters)
{
    if (!_isEnabled)
        return;
    Json params = Json::object();
    for (const auto& [key, value] : parameters)
        params[key] = value;
    _folder->Append("app.jsonl", EventLine(name, std::move(params)));
}

void AppAnalyticsFile::SetUserProperty(const std::string& name, const std::string& value)
{
    if (_isEnabled)
        _folder->Append("app.jsonl", ToText(Json{{"property", name}, {"value", value}}));
}

void ProductAnalyticsFile::AddProgressionEvent(Services::ProgressionStatus status, const std::string& progression01,
                                               const std::string& progression02, const std::string& progression03)
{
    if (!_isEnabled)
        return;
    _folder->Append("product.jsonl", EventLine("progression", {{"status", StatusName(status)},
                                                               {"progression01", progression01},
                                                               {"progression02", progression02},
                                                               {"progression03", progression03}}));
}

void AttributionFile::Start(const Services::AttributionConfig& config)
{
    // The app token stays out of the file.
    const bool isProduction = config.environment == Services::AttributionConfig::Environment::Production;
    _folder->Append("attribution.jsonl",
                    EventLine("start", {{"environment", isProduction ? "production" : "sandbox"},
                                        {"preinstallTracking", config.isPreinstallTrackingEnabled}}));
}

void AttributionFile::TrackAdRevenue(const std::string& source, const std::string& payload)
{
    _folder->Append("attribution.jsonl", EventLine("ad_revenue", {{"source", source}, {"payload", payload}}));
}

void AttributionFile::TrackAdRevenue(const Services::AdRevenue& revenue)
{
    _folder->Append("attribution.jsonl", EventLine("ad_revenue", {{"source", revenue.source},
                                                                  {"revenue", revenue.revenue},
                                                                  {"currency", revenue.currency},
                                                                  {"networkName", revenue.networkName},
                                                                  {"adUnit", revenue.adUnit},
                                                                  {"placement", revenue.placement}}));
}

void AttributionFile::TrackEvent(const std::string& eventToken)
{
    _folder->Append("attribution.jsonl", EventLine(eventToken, Json::object()));
}

void SocialFile::Init(std::function<void()> onInitialized, std::function<void(bool)> /*onHideApp*/)
{
    if (_isInitialized || _isStarting)
        return;
    _isStarting = true;
    StartTask(*this, FinishStarting(&_isInitialized, std::move(onInitialized)));
}

void SocialFile::ActivateApp()
{
    _folder->Append("social.jsonl", EventLine("activate_app", Json::object()));
}

void SocialFile::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Services::SocialParameters& parameters)
{
    Json params = Json::object();
    for (const auto& [key, value] : parameters)
        std::visit([&, &key = key](const auto& held) { params[key] = held; }, value);
    Json line{{"event", name}, {"params", std::move(params)}};
    if (valueToSum)
        line["valueToSum"] = *valueToSum;
    _folder->Append("social.jsonl", ToText(line));
}

void CrashFile::SetCustomKey(const std::string& key, const std::string& value)
{
    Write(ToText(Json{{"key", key}, {"value", value}}));
}

void CrashFile::SetUserId(const std::string& userId)
{
    Write(ToText(Json{{"userId", userId}}));
}

void CrashFile::Log(const std::string& message)
{
    Write(ToText(Json{{"log", message}}));
}

void CrashFile::LogException(const std::string& type, const std::string& message)
{
    Write(ToText(Json{{"exception", type}, {"message", message}}));
}

void CrashFile::Write(std::string_view line)
{
    if (_isEnabled)
        _folder->Append("crash.jsonl", line);
}

} // namespace Host
