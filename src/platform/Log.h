#pragma once

/// The engine log. Lines may carry rich-text tags, which the terminal shows as colours or drops.

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Sends every further line to `sink`, and returns the one it replaces. The first sink is `WriteToTerminal`.
Sink SetSink(Sink sink);

/// Writes to standard error.
void WriteToTerminal(Level level, std::string_view message);

/// A message without arguments is written as it stands, braces and all.
inline void Info(std::string_view message)
{
    Write(Level::Info, message);
}

inline void Warning(std::string_view message)
{
    Write(Level::Warning, message);
}

inline void Error(std::string_view message)
{
    Write(Level::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Error(fmt::format(format, first, rest...));
}

/// One error line with the exception's type and message.
void Exception(const std::exception_ptr& exception);

/// Runs a callback whose failure must not stop the frame.
template <class Callback>
void Guard(Callback&& callback)
{
    try {
        callback();
    } catch (...) {
        Exception(std::current_exception());
    }
}

} // namespace Engine::Log
