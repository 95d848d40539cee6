/*
 * Sends the three kinds of line through `Write`, which raises the hook, applies the level gate and
 * only then formats. The level and the hook share one global state, so a change of level affects
 * every caller.
 */
#include "framework/common/VyraLog.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/runtime/Global.h"

#include <ctime>

namespace Orvane::Framework::Common {

namespace {

struct LogState {
    VyraLogLevel level = VyraLogLevel::ERROR;
    Engine::Event<std::string, std::string> onLog;
};

LogState& State()
{
    return Engine::Global<LogState>();
}

/// The line is written only when the level in force is at least `gate`.
void Write(Engine::Log::Level engineLevel, VyraLogLevel gate, std::string_view tag, std::string_view message)
{
    LogState& state = State();
    state.onLog.Raise(std::string(tag), std::string(message));
    // The level is read after the hook has run, so a listener that calls `SetLogLevel` affects
    // this very line. At WARNING, `LogW` passes and `Log` is held back.
    if (int(state.level) >= int(gate))
        Engine::Log::Write(engineLevel, VyraLog::Format(tag, message));
}

} // namespace

void VyraLog::Log(std::string_view tag, std::string_view message)
{
    Write(Engine::Log::Level::Info, VyraLogLevel::DEBUG, tag, message);
}

void VyraLog::LogW(std::string_view tag, std::string_view message)
{
    Write(Engine::Log::Level::Warning, VyraLogLevel::WARNING, tag, message);
}

void VyraLog::LogE(std::string_view tag, std::string_view message)
{
    Write(Engine::Log::Level::Error, VyraLogLevel::ERROR, tag, message);
}

std::string VyraLog::Format(std::string_view tag, std::string_view message)
{
    // The frame clock's idea of now, so that a replayed run writes the same lines.
    const auto seconds = std::time_t(Engine::Runtime::Exists() ? Engine::Time::UnixNow() : 0);
    std::tm local{};
    // `localtime_r` fills the caller's own struct, where `localtime` would return a shared static
    // one. With no runtime the time is 0, which prints as the epoch in local time.
    localtime_r(&seconds, &local);
    // A four-digit year gives 19 characters, as in "03/09/2024 14:05:07", which fits with its
    // terminator.
    char when[32];
    std::strftime(when, sizeof when, "%m/%d/%Y %H:%M:%S", &local);
    return fmt::format("{} - VyraFramework/{}: {}", when, tag, message);
}

void VyraLog::SetLogLevel(VyraLogLevel level)
{
    State().level = level;
}

VyraLogLevel VyraLog::LogLevel()
{
    return State().level;
}

Engine::Event<std::string, std::string>& VyraLog::OnLog()
{
    return State().onLog;
}

} // namespace Orvane::Framework::Common
