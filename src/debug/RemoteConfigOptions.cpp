/*
 * Builds a debug page with one row per remote config value and lets a tester override those values
 * while the application runs. A row writes its override as text into the framework settings and
 * then has the config values set again. Adding and removing the page both work through one shared
 * container pointer, which is null after removal.
 */
#include "debug/RemoteConfigOptions.h"

#include "core/extensions/StringExtensions.h"
#include "framework/VyraFramework.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/VyraFrameworkSettingsRemoteConfigExtension.h"
#include "platform/Log.h"
#include "platform/runtime/Global.h"

namespace Orvane::Debug::RemoteConfigOptions {

namespace {

// Starts with an empty container rather than none, so having rows, not being non-null, is what
// marks the page as enabled.
struct State {
    std::shared_ptr<Engine::DynamicOptionContainer> container = std::make_shared<Engine::DynamicOptionContainer>();
};

void Say(std::string_view message, std::string_view colour)
{
    Engine::Log::Info(StringExtensions::ToColor(message, colour));
}

using Framework::VyraFramework;
namespace Bridge = Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension;

/// The key's value as the settings hold it now.
template <class T>
std::optional<T> Current(const std::string& key)
{
    const auto settings = VyraFramework::Settings();
    if (!settings)
        return std::nullopt;
    for (const auto& [entryKey, value] : Bridge::GetConfigValues(*settings)) {
        if (entryKey == key)
            return Bridge::As<T>(value);
    }
    // Reached when no key matches; a row then shows the default value of its type.
    return std::nullopt;
}

template <class T>
std::string TextOf(const T& value)
{
    return Bridge::ToText(value);
}

template <class T>
Engine::Option CreateOptionForType(const std::string& overrideKey)
{
    // Both callbacks hold their own copy of the key, because they run after this function has
    // returned.
    return Engine::MakeValueOption<T>(
        Category, overrideKey, [overrideKey] { return Current<T>(overrideKey).value_or(T{}); },
        [overrideKey](T value) {
            const auto settings = VyraFramework::Settings();
            if (!settings)
                return;
            AddOverrideToVyraFrameworkSettings(overrideKey, TextOf(value));
            Bridge::SetConfigValues(*settings);
            // Reads the value back once it is set, and stores that as the override, so the text
            // kept matches what the settings now report.
            if (const auto now = Current<T>(overrideKey))
                AddOverrideToVyraFrameworkSettings(overrideKey, TextOf(*now));
            Bridge::SetConfigValues(*settings);
        });
}

void AddRows(Engine::DynamicOptionContainer& container)
{
    const auto settings = VyraFramework::Settings();
    if (!settings)
        return;
    for (const auto& entry : Bridge::GetConfigValues(*settings)) {
        const std::string& key = entry.first;
        // The type is known only at run time, so VisitType picks it from the entry and calls the
        // lambda with it as T.
        container.AddOption(Bridge::VisitType(entry.second, [&]<class T>() { return CreateOptionForType<T>(key); }));
    }
}

void Reapply()
{
    if (const auto settings = VyraFramework::Settings())
        Bridge::SetConfigValues(*settings);
}

} // namespace

std::shared_ptr<Engine::DynamicOptionContainer>& RemoteConfigContainer()
{
    return Engine::Global<State>().container;
}

void AddRemoteConfigSettings()
{
    // Must stay a reference: the assignments below replace the shared pointer itself, not a local
    // copy.
    auto& container = RemoteConfigContainer();
    if (container && container->Count() > 0) {
        Say("Remote config options already enabled!", "#E74C3C");
        return;
    }
    Engine::DebugConsole& console = Engine::DebugConsole::Current();
    // An empty container from before may still be on the console, so it is taken off before its
    // replacement goes on.
    if (container)
        console.RemoveOptionContainer(*container);
    container = std::make_shared<Engine::DynamicOptionContainer>();
    console.AddOptionContainer(container);
    AddRows(*container);
    Say("Remote config options enabled!", "#1ABC9C");
}

void RemoveRemoteConfigSettings()
{
    auto& container = RemoteConfigContainer();
    if (!container)
        return;
    // The overrides must be cleared before Reapply, or the values would be set again with them
    // still in the list.
    if (const auto settings = Framework::VyraFramework::Settings())
        settings->DebugOverrideValues.clear();
    Engine::DebugConsole::Current().RemoveOptionContainer(*container);
    Reapply();
    // Null lets a later AddRemoteConfigSettings start afresh and makes a second removal return at
    // once.
    container = nullptr;
    Say("Remote config options disabled!", "#1ABC9C");
}

void AddOverrideToVyraFrameworkSettings(const std::string& overrideKey, const std::string& overrideValue)
{
    const auto settings = Framework::VyraFramework::Settings();
    if (!settings)
        return;
    auto& overrides = settings->DebugOverrideValues;
    // Keeps one entry per key: a known key is replaced in its place, a new one goes to the end.
    // Only the list changes here; the caller sets the config values afterwards.
    const auto found = std::find_if(overrides.begin(), overrides.end(),
                                    [&](const Framework::ConfigDetails& entry) { return entry.Key == overrideKey; });
    if (found == overrides.end())
        overrides.push_back({overrideKey, overrideValue});
    else
        *found = {overrideKey, overrideValue};
}

// Does nothing for a key that has no override, and like the function above it leaves setting the
// config values to the caller.
void RemoveOverrideFromVyraFrameworkSettings(const std::string& overrideKey)
{
    if (const auto settings = Framework::VyraFramework::Settings())
        std::erase_if(settings->DebugOverrideValues,
                      [&](const Framework::ConfigDetails& entry) { return entry.Key == overrideKey; });
}

} // namespace Orvane::Debug::RemoteConfigOptions
