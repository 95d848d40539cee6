#pragma once

/// The framework's logger: tagged lines through the engine log, behind a level gate, with a hook that sees every line.

#include "framework/common/VyraLogLevel.h"
#include "platform/object/Event.h"

#include <string>
#include <string_view>

namespace Orvane::Framework::Common {

class VyraLog {
public:
    /// An information line while the level in force is DEBUG or above.
    static void Log(std::string_view tag, std::string_view message);
    /// A warning while the level in force is WARNING or above.
    static void LogW(std::string_view tag, std::string_view message);
    /// An error, whatever the level.
    static void LogE(std::string_view tag, std::string_view message);

    /// "{local date and time} - VyraFramework/{tag}: {message}".
    static std::string Format(std::string_view tag, std::string_view message);

    /// Puts `level` in force. Until the first call, ERROR is.
    static void SetLogLevel(VyraLogLevel level);
    static VyraLogLevel LogLevel();

    /// Called with the tag and the message of every line, before the gate.
    static Engine::Event<std::string, std::string>& OnLog();
};

} // namespace Orvane::Framework::Common
