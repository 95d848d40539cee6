#pragma once

/// The screen canvas that every level carries under its handler, with the place of its header bubble.

#include "levels/canvas/LevelCanvasHandler.h"
#include "platform/scene/Template.h"

namespace Orvane::Content {

/// The bubble's place is clear of the road, over the horizon; "data/tuning/tutorials.json" keeps it.
Engine::Template<LevelSystem::LevelCanvasHandler> LevelCanvasTemplate();

} // namespace Orvane::Content
