#pragma once

/// A text bubble for game code.

#include "interface/tutorials/BaseTextTutorial.h"

namespace Orvane::TutorialSystem {

class TextTutorial final : public BaseTextTutorial {};

} // namespace Orvane::TutorialSystem
