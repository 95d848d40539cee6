/*
 * Guards its use of the social client by whether that client has started. `Init` either activates
 * the app at once or starts the client, whose answer comes back through `InitCallback`. Both
 * `LogAppEvent` forms meet in the one that takes a sum, which converts the parameters and sends
 * them; nothing is queued for later.
 */
#include "framework/analytics/wrappers/FacebookWrapper.h"

#include "platform/Log.h"
#include "platform/services/SocialClient.h"

namespace Orvane::Framework::Analytics {

namespace {

Engine::Services::SocialParameters InTheirOwnTypes(const EventParameters& parameters)
{
    Engine::Services::SocialParameters converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        // The init-capture gives the lambda an ordinary reference, since C++17 does not let a
        // structured binding be captured by its name.
        std::visit(
            [&, &name = name](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                // A `std::monostate` matches neither branch and adds nothing, so the result may be
                // shorter than the input.
                if constexpr (std::is_same_v<Held, ProgressionStatus>)
                    converted.emplace_back(name, std::string(StatusName(held)));
                else if constexpr (!std::is_same_v<Held, std::monostate>)
                    converted.emplace_back(name, held);
            },
            value);
    }
    return converted;
}

} // namespace

void FacebookWrapper::Init()
{
    Engine::Services::ISocialClient& client = Engine::Services::Social();
    if (client.IsInitialized())
        client.ActivateApp();
    else
        client.Init(&InitCallback, [](bool /*isShown*/) {});
}

void FacebookWrapper::InitCallback()
{
    if (Engine::Services::Social().IsInitialized())
        Engine::Services::Social().ActivateApp();
    else
        Engine::Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookWrapper::LogAppEvent(const std::string& key, const EventParameters& parameters)
{
    LogAppEvent(key, std::nullopt, parameters);
}

void FacebookWrapper::LogAppEvent(const std::string& key, std::optional<float> valueToSum,
                                  const EventParameters& parameters)
{
    Engine::Services::ISocialClient& client = Engine::Services::Social();
    if (client.IsInitialized())
        client.LogAppEvent(key, valueToSum, InTheirOwnTypes(parameters));
}

} // namespace Orvane::Framework::Analytics
