#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Framework::Common {

/// How much of the framework's log gets through: each level lets through its own lines and those of lower numbers.
enum class VyraLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2, NONE = 3 };

/// By name, as settings files write it.
void from_json(const nlohmann::json& json, VyraLogLevel& level);
void to_json(nlohmann::json& json, VyraLogLevel level);

} // namespace Orvane::Framework::Common
