#pragma once

#include "host/services/HttpGet.h"
#include "platform/object/Object.h"
#include "platform/services/RemoteConfigClient.h"
#include "platform/tasks/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Host {

/// The remote-configuration client of our own. Without an address it reads "remote-config.json" of the data folder at
/// every fetch (no file: no values) and answers in the next frame. With an http or https address it fetches on a
/// worker thread and keeps what it got in "remote-config-cache.json", which a fetch reuses while it is younger than
/// the expiry it is given. Values are one flat JSON object: texts as they stand, numbers and booleans as their JSON
/// text, objects and lists as compact JSON; a null is no value.
class RemoteConfigFile final : public Engine::Services::IRemoteConfigClient, public Engine::Object {
public:
    using Values = std::map<std::string, std::string>;

    /// `url` empty: the file. Otherwise an address that `HttpGet::IsWebAddress` accepts.
    RemoteConfigFile(std::string dataFolder, std::string url, HttpGet::Limits limits = {});
    ~RemoteConfigFile() override;

    Engine::CompletionSource<Engine::Services::DependencyStatus> CheckDependencies() override;
    Engine::CompletionSource<> SetDefaults(Engine::Services::DefaultValues defaults) override;
    Engine::CompletionSource<> Fetch(std::chrono::seconds cacheExpiration) override;
    Engine::CompletionSource<bool> Activate() override;
    Engine::Services::ConfigValue GetValue(const std::string& key) const override;

    /// A fetch from the address is waiting for the server's answer. Once it has come, the next frame takes it in.
    bool IsFetching() const { return _request && !_body.IsDone(); }
    /// How many fetches went to the address.
    int RequestCount() const { return _requestCount; }

    /// The values of a text, as the file and the server give them; throws for anything but one JSON object.
    static Values ParseValues(std::string_view text);

private:
    Engine::Task FetchFromFile(Engine::CompletionSource<> answer);
    Engine::Task FetchFromCache(Values cached, Engine::CompletionSource<> answer);
    Engine::Task FetchFromServer(Engine::CompletionSource<std::string> body, double fetchedAt,
                                 Engine::CompletionSource<> answer);
    std::string CachePath() const;
    /// The cached values when they were fetched from this address less than `expiry` seconds before `now`.
    std::optional<Values> ReadCache(double now, double expiry) const;

    std::string _dataFolder;
    std::string _url;
    HttpGet::Limits _limits;
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
    std::unique_ptr<HttpGet> _request;
    Engine::CompletionSource<std::string> _body;
    int _requestCount = 0;
};

} // namespace Host
