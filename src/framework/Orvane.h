#pragma once

/// The root namespace of the game and its framework, with the engine's everyday names in reach.

#include "platform/Log.h"
#include "platform/Scene.h"

namespace Orvane {

using namespace Engine;

} // namespace Orvane
