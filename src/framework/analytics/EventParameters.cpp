/*
 * Picks the text form by the type the variant holds, chosen at compile time, with statuses named
 * through StatusName.
 */
#include "framework/analytics/EventParameters.h"

#include <fmt/format.h>

namespace Orvane::Framework::Analytics {

std::string ToText(const EventValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            // Booleans need their own branch ahead of the last one, because fmt would write them
            // in lower case as "true" and "false".
            if constexpr (std::is_same_v<Held, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<Held, ProgressionStatus>)
                return std::string(StatusName(held));
            else
                return fmt::format("{}", held);
        },
        value);
}

std::string_view StatusName(ProgressionStatus status)
{
    switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Start";
}

} // namespace Orvane::Framework::Analytics
