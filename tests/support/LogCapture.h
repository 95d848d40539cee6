#pragma once

#include "platform/Log.h"

#include <string>
#include <vector>

namespace Testing {

/// Collects the log for as long as it lives. An error line that the test does not take fails it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines, of any level, contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }

    const std::vector<std::string>& Lines() const { return _lines; }
    const std::vector<std::string>& Warnings() const { return _warnings; }

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();

    void Clear();

private:
    Engine::Log::Sink _previous;
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
};

} // namespace Testing
