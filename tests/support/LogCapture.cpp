/*
 * Puts its own sink in place of the engine's, sorts each message into lists that tests can query,
 * and gives the old sink back at the end. Errors still listed by then become test failures, so a
 * test that expects one must take it first.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Testing {

LogCapture::LogCapture()
{
    // VYRA_TEST_LOG=1 shows the log as well.
    const bool shows = std::getenv("VYRA_TEST_LOG") != nullptr;
    _previous = Engine::Log::SetSink([this, shows](Engine::Log::Level level, std::string_view message) {
        _lines.emplace_back(message);
        if (level == Engine::Log::Level::Warning)
            _warnings.emplace_back(message);
        if (level == Engine::Log::Level::Error)
            _errors.emplace_back(message);
        if (shows)
            Engine::Log::WriteToTerminal(level, message);
    });
}

LogCapture::~LogCapture()
{
    Engine::Log::SetSink(std::move(_previous));
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

int LogCapture::Count(std::string_view text) const
{
    int count = 0;
    for (const std::string& line : _lines)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::vector<std::string> LogCapture::TakeErrors()
{
    // The exchange leaves the member empty, so the destructor reports only errors that came after
    // the last take.
    return std::exchange(_errors, {});
}

void LogCapture::Clear()
{
    _lines.clear();
    _warnings.clear();
    _errors.clear();
}

} // namespace Testing
