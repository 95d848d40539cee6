#pragma once

/// The in-game debug console: option containers declared by types or filled at run time, and the console that shows
/// them as pages of rows and buttons.

#include "platform/console/DebugConsole.h"
#include "platform/console/DynamicOptionContainer.h"
#include "platform/console/Option.h"
#include "platform/console/OptionContainer.h"
#include "platform/console/OptionValue.h"
