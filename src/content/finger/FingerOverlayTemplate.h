#pragma once

/// The finger overlay: a canvas above every other with the hand, its shadow and the markers at the screen's corners.

#include "interface/finger/FingerController.h"
#include "platform/scene/Template.h"

namespace Orvane::Content {

Engine::Template<FingerSystem::FingerController> FingerOverlayTemplate();

} // namespace Orvane::Content
