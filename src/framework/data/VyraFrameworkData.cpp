/*
 * Keeps its state under two preference keys, so it outlasts the run, while the event lives in one
 * global object for the length of the run.
 */
#include "framework/data/VyraFrameworkData.h"

#include "platform/Preferences.h"
#include "platform/runtime/Global.h"

namespace Orvane::Framework::Data {

namespace {

const std::string IsNewUserKey = "VyraFramework.IsNewUser";
const std::string SessionCountKey = "VyraFramework.SessionCountKey";

struct DataEvents {
    Engine::Event<std::string> onTrackEvent;
};

} // namespace

bool VyraFrameworkData::IsNewUser()
{
    // The stored number runs opposite to the key's name: a missing key reads as 0 and means new,
    // and the 1 that `Save` writes means returning.
    return Engine::Preferences::GetInt(IsNewUserKey, 0) == 0;
}

int VyraFrameworkData::SessionCount()
{
    return Engine::Preferences::GetInt(SessionCountKey, 0);
}

void VyraFrameworkData::SetSessionCount(int sessionCount)
{
    Engine::Preferences::SetInt(SessionCountKey, sessionCount);
}

void VyraFrameworkData::Save()
{
    Engine::Preferences::SetInt(IsNewUserKey, 1);
}

Engine::Event<std::string>& VyraFrameworkData::OnTrackEvent()
{
    return Engine::Global<DataEvents>().onTrackEvent;
}

} // namespace Orvane::Framework::Data
