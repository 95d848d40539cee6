/*
 * Turns each call on a client into one JSON object and appends it as one line to that client's
 * file in the report folder. Most calls go through `EventLine`, which gives a record its event
 * name and its parameters; user properties, social events and crash records build their own shape
 * and go straight to `Text`. The app, product and crash clients check their switch first and drop
 * what comes while it is off. Only the social client has a start that takes time, finished by a
 * task in a later frame.
 */
#include "host/services/ReportingClients.h"

#include "platform/Json.h"
#include "platform/Tasks.h"

using namespace Engine;

namespace Host {

namespace {

/// Members in the order they were given, as the clients were told them.
using Line = nlohmann::ordered_json;

std::string Text(const Line& line)
{
    // An indent of -1 keeps the record on one line, and JSON escapes a line break inside a text,
    // so one record is always one line of the file. Bytes that are not valid UTF-8 are replaced;
    // the default handler would throw.
    return line.dump(-1, ' ', false, Line::error_handler_t::replace);
}

std::string EventLine(const std::string& name, Line params)
{
    return Text(Line{{"event", name}, {"params", std::move(params)}});
}

std::string_view StatusName(Services::ProgressionStatus status)
{
    switch (status) {
    case Services::ProgressionStatus::Start: return "Start";
    case Services::ProgressionStatus::Complete: return "Complete";
    case Services::ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the three enumerators.
    return "Start";
}

/// A float as the double that its shortest text reads as, so that 12.5f stays 12.5 and 0.1f does not become
/// 0.10000000149011612.
template <class T>
auto InJson(const T& value)
{
    // Only the chosen branch is compiled for a given T, so the return type is double for a float
    // and T itself for anything else.
    if constexpr (std::is_same_v<T, float>)
        return std::stod(fmt::format("{}", value));
    else
        return value;
}

// `isInitialized` points into the client, so the client must still be alive when the task resumes.
// The flag is set before the callback runs, so a callback that asks `IsInitialized` already gets
// true.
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
    // Starts as an object because a default-made value is null: an event without parameters is
    // written with {} and not with null.
    Line params = Line::object();
    for (const auto& [key, value] : parameters)
        params[key] = value;
    _folder->Append("app.jsonl", EventLine(name, std::move(params)));
}

void AppAnalyticsFile::SetUserProperty(const std::string& name, const std::string& value)
{
    if (_isEnabled)
        _folder->Append("app.jsonl", Text(Line{{"property", name}, {"value", value}}));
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
    // The payload is written as a text and is not parsed, so JSON inside it appears with its
    // quotes escaped. Both overloads use the name "ad_revenue"; a reader tells them apart by the
    // parameters.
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
    _folder->Append("attribution.jsonl", EventLine(eventToken, Line::object()));
}

void SocialFile::Init(std::function<void()> onInitialized, std::function<void(bool)> /*onHideApp*/)
{
    // `_isStarting` is never cleared, so only the first call starts the task; a later call does
    // nothing and its callback is not called.
    if (_isInitialized || _isStarting)
        return;
    _isStarting = true;
    StartTask(*this, FinishStarting(&_isInitialized, std::move(onInitialized)));
}

void SocialFile::ActivateApp()
{
    _folder->Append("social.jsonl", EventLine("activate_app", Line::object()));
}

void SocialFile::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Services::SocialParameters& parameters)
{
    Line params = Line::object();
    // The visit passes on the type each value holds, so a number stays a number in the file. `key`
    // is captured by an initializer because C++17 does not let a lambda capture a structured
    // binding directly.
    for (const auto& [key, value] : parameters)
        std::visit([&, &key = key](const auto& held) { params[key] = InJson(held); }, value);
    Line line{{"event", name}, {"params", std::move(params)}};
    // Tests whether a value was given, not whether it is zero: 0 is written, and an absent value
    // leaves the member out. It stands beside "params", not inside.
    if (valueToSum)
        line["valueToSum"] = InJson(*valueToSum);
    _folder->Append("social.jsonl", Text(line));
}

void CrashFile::SetCustomKey(const std::string& key, const std::string& value)
{
    Write(Text(Line{{"key", key}, {"value", value}}));
}

void CrashFile::SetUserId(const std::string& userId)
{
    Write(Text(Line{{"userId", userId}}));
}

void CrashFile::Log(const std::string& message)
{
    Write(Text(Line{{"log", message}}));
}

void CrashFile::LogException(const std::string& type, const std::string& message)
{
    Write(Text(Line{{"exception", type}, {"message", message}}));
}

// The one place where crash records meet the switch, so a new kind of record should be written
// through here too.
void CrashFile::Write(std::string_view line)
{
    if (_isEnabled)
        _folder->Append("crash.jsonl", line);
}

} // namespace Host
