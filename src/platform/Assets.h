#pragma once

/// Data that scenes share: settings assets, and resources found by name.

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
