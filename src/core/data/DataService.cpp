/*
 * Keeps no copy of the flags: each read goes to the save store, under the service's prefix plus
 * the flag's name. Renaming a key would bring back the default, true, for existing players.
 */
#include "core/data/DataService.h"

#include "core/save/SaveService.h"
#include "platform/Haptics.h"

namespace Orvane::DataSystem {

using SaveSystem::SaveService;

bool DataService::IsHapticEnabled() const
{
    return SaveService::Get(SaveKeyPrefix() + ".IsHapticEnabled", true);
}

void DataService::SetIsHapticEnabled(bool value)
{
    // Saved before the event, so a listener that reads IsHapticEnabled gets the new value.
    SaveService::Set(SaveKeyPrefix() + ".IsHapticEnabled", value);
    Engine::Haptics::SetEnabled(value);
    OnHapticStatusChanged.Raise(value);
    if (!value)
        Engine::Haptics::Stop();
}

bool DataService::IsNewUser() const
{
    return SaveService::Get(SaveKeyPrefix() + ".IsNewUser", true);
}

void DataService::SetIsNewUser(bool value)
{
    SaveService::Set(SaveKeyPrefix() + ".IsNewUser", value);
}

void DataService::Initialize()
{
    BaseService::Initialize();
    // The engine doesn't know the saved choice, so it is applied at start, without raising the
    // event.
    Engine::Haptics::SetEnabled(IsHapticEnabled());
}

} // namespace Orvane::DataSystem
