#pragma once

/// The text bubble that the level canvas shows over the level for its header text: a kind of its own, so that
/// templates and lookups can tell it from other bubbles.

#include "interface/tutorials/BaseTextTutorial.h"

namespace Orvane::TutorialSystem {

class HeaderTextTutorial final : public BaseTextTutorial {};

} // namespace Orvane::TutorialSystem
