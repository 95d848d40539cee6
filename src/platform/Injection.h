#pragma once

/// Wiring by type: containers with their bindings and factories, scene contexts with their installers, and the signal
/// bus.

#include "platform/injection/Container.h"
#include "platform/injection/SceneContext.h"
#include "platform/injection/SignalBus.h"
