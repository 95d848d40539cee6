/*
 * Serves configuration values from a server, from a cache of its last answer or, without an
 * address, from a local file. Values pass through two stages: a fetch leaves them in _fetched, and
 * GetValue sees them only after Activate has moved them to _active. Fetch picks the source and
 * starts a task that settles the answer later; a failed fetch leaves both stages as they were.
 */
#include "host/services/RemoteConfigFile.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Tasks.h"
#include "platform/Time.h"

#include <filesystem>

using namespace Engine;

namespace Host {

namespace fs = std::filesystem;

namespace {

// An answer that is settled before the caller gets it. Called without an argument, T falls back to
// std::monostate.
template <class T = std::monostate>
CompletionSource<T> Answered(T value = {})
{
    CompletionSource<T> answer;
    answer.SetResult(std::move(value));
    return answer;
}

CompletionSource<> Failed(std::string_view why)
{
    CompletionSource<> answer;
    answer.SetError(std::make_exception_ptr(std::runtime_error(std::string(why))));
    return answer;
}

} // namespace

RemoteConfigFile::RemoteConfigFile(std::string dataFolder, std::string url, HttpGet::Limits limits)
    : _dataFolder(std::move(dataFolder)), _url(std::move(url)), _limits(std::move(limits))
{}

RemoteConfigFile::~RemoteConfigFile() = default;

CompletionSource<Services::DependencyStatus> RemoteConfigFile::CheckDependencies()
{
    return Answered(Services::DependencyStatus::Available);
}

// Replaces the earlier defaults as a whole, so keys left out of the new set are gone.
CompletionSource<> RemoteConfigFile::SetDefaults(Services::DefaultValues defaults)
{
    _defaults.clear();
    for (const auto& [key, value] : defaults)
        _defaults[key] = Services::DefaultText(value);
    return Answered();
}

CompletionSource<> RemoteConfigFile::Fetch(std::chrono::seconds cacheExpiration)
{
    CompletionSource<> answer;
    if (_url.empty()) {
        StartTask(*this, FetchFromFile(answer));
        return answer;
    }
    // Only a request to the server is held here, so fetches from the file or the cache do not
    // block one another.
    if (_request)
        return Failed("A fetch of the remote configuration is already on its way");
    const double now = Time::UnixNow();
    // An expiry of zero finds no cache fresh and so goes to the server.
    if (auto cached = ReadCache(now, double(cacheExpiration.count()))) {
        StartTask(*this, FetchFromCache(std::move(*cached), answer));
        return answer;
    }
    _body = CompletionSource<std::string>();
    _request = std::make_unique<HttpGet>(_url, _limits, _body);
    ++_requestCount;
    StartTask(*this, FetchFromServer(_body, now, answer));
    return answer;
}

// The new values replace the active ones entirely: a key missing from them falls back to its
// default. False means nothing was fetched since the last call.
CompletionSource<bool> RemoteConfigFile::Activate()
{
    if (!_fetched)
        return Answered(false);
    _active = std::move(*_fetched);
    // Moving from an optional's value leaves it engaged, so without the reset a second call would
    // activate the emptied map.
    _fetched.reset();
    return Answered(true);
}

// Remote values win over defaults; a key in neither gives a default-made ConfigValue.
Services::ConfigValue RemoteConfigFile::GetValue(const std::string& key) const
{
    if (const auto found = _active.find(key); found != _active.end())
        return {found->second, Services::ValueSource::Remote};
    if (const auto found = _defaults.find(key); found != _defaults.end())
        return {found->second, Services::ValueSource::Default};
    return {};
}

// Flattens the object's top level to text. In {"a": "x", "b": 3, "c": null}, a is taken as it is,
// b goes through ToText and c is left out, so that its default shows.
RemoteConfigFile::Values RemoteConfigFile::ParseValues(std::string_view text)
{
    const Json json = ParseJson(text);
    if (!json.is_object())
        throw JsonError("The remote configuration is not one JSON object");
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (!value.is_null())
            values[key] = ToText(value);
    }
    return values;
}

// A missing file counts as an empty configuration and succeeds; activating it then leaves just the
// defaults.
Task RemoteConfigFile::FetchFromFile(CompletionSource<> answer)
{
    co_await NextFrame();
    try {
        const std::string path = (fs::path(_dataFolder) / "remote-config.json").string();
        Values values;
        if (Files::Exists(path)) {
            std::error_code error;
            // When the size cannot be read, file_size returns its largest value, so the file is
            // refused as well.
            if (fs::file_size(path, error) > _limits.maxBodyBytes)
                throw std::runtime_error(fmt::format("{} is larger than {} bytes", path, _limits.maxBodyBytes));
            values = ParseValues(Files::Read(path));
        }
        _fetched = std::move(values);
        answer.SetResult();
    } catch (...) {
        answer.SetError(std::current_exception());
    }
}

Task RemoteConfigFile::FetchFromCache(Values cached, CompletionSource<> answer)
{
    co_await NextFrame();
    Log::Info("The remote configuration fetched earlier is still fresh: it is used again");
    _fetched = std::move(cached);
    answer.SetResult();
}

Task RemoteConfigFile::FetchFromServer(CompletionSource<std::string> body, double fetchedAt, CompletionSource<> answer)
{
    // The error is dropped here only so that the request is released on failure too; reading the
    // result below, inside the other try, lets an error reach the answer.
    try {
        co_await body;
    } catch (...) {
    }
    // Joins the request's worker, so it must not run on that thread. From here on Fetch accepts a
    // new request.
    _request.reset();
    try {
        Values values = ParseValues(body.Result());
        // The time is the one taken before the request went out, so a slow answer makes the cache
        // look older, never fresher. The address is kept so that values from another one are not
        // reused.
        const Json cache{{"url", _url}, {"fetchedAt", fetchedAt}, {"values", values}};
        // Has a try of its own, since a cache that cannot be written should not spoil a good
        // answer.
        try {
            Files::WriteAtomically(CachePath(), ToText(cache), Files::Access::OwnerOnly);
        } catch (const std::exception& error) {
            Log::Warning("The remote configuration is not cached: {}", error.what());
        }
        _fetched = std::move(values);
        answer.SetResult();
    } catch (...) {
        answer.SetError(std::current_exception());
    }
}

std::string RemoteConfigFile::CachePath() const
{
    return (fs::path(_dataFolder) / "remote-config-cache.json").string();
}

// Gives nothing for a missing, damaged, foreign or stale cache, and the caller then asks the
// server. With an expiry of 3600, values fetched at 1000 are fresh at 4599 and stale at 4600.
std::optional<RemoteConfigFile::Values> RemoteConfigFile::ReadCache(double now, double expiry) const
{
    try {
        const std::string path = CachePath();
        if (!Files::Exists(path))
            return std::nullopt;
        const Json cache = ParseJson(Files::Read(path));
        const double fetchedAt = cache.at("fetchedAt").get<double>();
        // A time ahead of the clock means the clock was set back: the cache cannot say how old it is.
        if (cache.at("url").get<std::string>() != _url || fetchedAt > now || now - fetchedAt >= expiry)
            return std::nullopt;
        return cache.at("values").get<Values>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Host
