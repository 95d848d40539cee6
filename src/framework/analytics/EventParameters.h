#pragma once

/// Named values that go with an analytics event, in the order they were given.

#include "framework/analytics/ProgressionData.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane::Framework::Analytics {

/// The empty alternative is a parameter without a value, which no client receives.
using EventValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, ProgressionStatus>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// The value's own text form: texts as they stand, numbers in decimal and in the general form ("12.5"), booleans
/// "True" or "False", a status by its name. None for a parameter without a value.
std::string ToText(const EventValue& value);

std::string_view StatusName(ProgressionStatus status);

} // namespace Orvane::Framework::Analytics
